#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// The charged shot's meter and button. It keeps the gun empty until the upgrade is owned.
class ViralCounter final : public Component {
public:
    Ref<Image> bar;
    Ref<Label> counter;
    Ref<SceneObject> folder;
    Ref<Image> viralShotButtonPC;  // the action works its `TouchDetector`

    static void Describe(Schema<ViralCounter>& schema);

private:
    void OnFrame() override;

    void ForwardAction();

    bool pressedDown = false;
};
