#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;
class Label;
struct WeaponSO;

/// The banner that names a gun just taken from a chest.
class WeaponPickupNotifier final : public Component {
public:
    static inline Ref<WeaponPickupNotifier> instance;

    Ref<Animator> anim;  // enabling it plays the banner
    Ref<Image> img;
    Ref<Label> description;

    static void Describe(Schema<WeaponPickupNotifier>& schema);

    void PickUpWeapon(const WeaponSO& gun);

private:
    void OnCreate() override { instance = this; }

    void StopAnimator();
};
