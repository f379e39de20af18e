#pragma once

#include "engine/scene/Component.h"

class FadeGroup;
class Image;

/// The display as a whole: when it shows (not in the coffin, the shop or a dialogue), whose portrait it
/// bears, and which ammunition bar fits the gun.
class HeadsUpDisplay final : public Component {
public:
    Ref<FadeGroup> fade;  // it is faded and never deactivated, because the chips must go on counting
    float fadeSeconds = 0.4f;
    Ref<Image> portrait;
    Ref<SceneObject> ammoPips;
    Ref<SceneObject> ammoGauge;
    int mostPips = 24;  // a larger magazine gets the gauge

    static void Describe(Schema<HeadsUpDisplay>& schema);

private:
    void OnFrame() override;

    void Fade(bool shown) const;
};
