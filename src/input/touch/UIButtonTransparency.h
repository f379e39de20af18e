#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;

/// Fades the touch buttons that the player stands behind, so that the player stays in sight.
class UIButtonTransparency final : public Component {
public:
    std::vector<Ref<Image>> uiButtons;
    Ref<SceneObject> player;  // taken anew every frame

    static void Describe(Schema<UIButtonTransparency>& schema);

private:
    void OnFrame() override;
};
