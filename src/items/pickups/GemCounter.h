#pragma once

#include "engine/scene/Component.h"

class Label;

/// Shows the run's gems, and the clots saved up.
class GemCounter final : public Component {
public:
    Ref<Label> counter;
    Ref<Label> antiGems;
    Ref<SceneObject> folder;
    bool hideWhenInPile = false;

    static void Describe(Schema<GemCounter>& schema);

private:
    void OnFrame() override;
};
