/*
 * Fills a pickup banner with a gun's sprite and name, then restarts its animation by switching the
 * animator off and on again, so a second gun taken mid-banner replaces the first.
 */
#include "items/drops/WeaponPickupNotifier.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "weapons/gun/WeaponSO.h"

void WeaponPickupNotifier::Describe(Schema<WeaponPickupNotifier>& schema) {
    // All three references are required because PickUpWeapon uses them without a null check.
    schema.Field("anim", &WeaponPickupNotifier::anim).Required();
    schema.Field("img", &WeaponPickupNotifier::img).Required();
    schema.Field("description", &WeaponPickupNotifier::description).Required();
    schema.Method("StopAnimator", &WeaponPickupNotifier::StopAnimator);
}

void WeaponPickupNotifier::PickUpWeapon(const WeaponSO& gun) {
    img->sprite = gun.weaponSprite;
    description->Print("{} - PICKED UP!", gun.weaponName);
    // From its start, so that swapping back gets a whole banner too.
    StopAnimator();
    anim->SetEnabled(true);
}

void WeaponPickupNotifier::StopAnimator() {
    anim->SetEnabled(false);
}
