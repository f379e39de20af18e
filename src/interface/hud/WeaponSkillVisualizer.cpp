/*
 * Show copies a gun's ability state and sprite to the icon whenever it is called; nothing
 * refreshes it by itself.
 */
#include "interface/hud/WeaponSkillVisualizer.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "weapons/gun/WeaponSO.h"

void WeaponSkillVisualizer::Describe(Schema<WeaponSkillVisualizer>& schema) {
    schema.Field("image", &WeaponSkillVisualizer::image).Required();
    schema.Field("folder", &WeaponSkillVisualizer::folder).Required();
}

void WeaponSkillVisualizer::Show(const WeaponSO& gun, bool isCoolingDown) const {
    constexpr float coolingAlpha = 0.35f;
    folder->SetActive(gun.ability != WeaponSO::ActiveAbility::None);
    image->sprite = gun.weaponSprite;
    // Only the alpha is written, so the image keeps its tint.
    image->color.a = isCoolingDown ? coolingAlpha : 1;
}
