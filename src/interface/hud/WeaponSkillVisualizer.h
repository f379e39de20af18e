#pragma once

#include "engine/scene/Component.h"

class Image;
struct WeaponSO;

/// The icon of the gun's ability, which is dim while it cools down.
class WeaponSkillVisualizer final : public Component {
public:
    static inline Ref<WeaponSkillVisualizer> instance;

    Ref<Image> image;
    Ref<SceneObject> folder;  // the image with its plate and its prompt

    static void Describe(Schema<WeaponSkillVisualizer>& schema);

    void Show(const WeaponSO& gun, bool isCoolingDown) const;

private:
    void OnCreate() override { instance = this; }
};
