/*
 * Maps the named fields of ability and mask records to their members, and checks two values of a
 * mask. A field marked as required must be given, while the others have defaults in their struct.
 * The strings are the names used in the data, so renaming one means changing the records along
 * with it.
 */
#include "player/PlayerSO.h"

#include "engine/animation/Clip.h"
#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "weapons/gun/WeaponSO.h"

void AbilitySO::Describe(Schema<AbilitySO>& schema) {
    schema.Field("ability", &AbilitySO::ability).Required();
    // In whole seconds, which `Cooldown` counts down at the pace of `cooldownMulti`. At 0, a
    // missing charge comes back on each frame.
    schema.Field("abilityCooldown", &AbilitySO::abilityCooldown);
    schema.Field("description", &AbilitySO::description);
    // `Cooldown` adds the extra charges from `Stats` to this number.
    schema.Field("abilityCharges", &AbilitySO::abilityCharges);
}

void PlayerSO::Describe(Schema<PlayerSO>& schema) {
    // Compared with `MaskNames` in the rules, as the stomp does for the hare, so it has to match
    // exactly.
    schema.Field("maskName", &PlayerSO::maskName);
    schema.Field("maskDescr", &PlayerSO::maskDescr);
    schema.Field("maskFullName", &PlayerSO::maskFullName);
    schema.Field("idle", &PlayerSO::idle).Required();
    schema.Field("move", &PlayerSO::move).Required();
    schema.Field("jumpUp", &PlayerSO::jumpUp).Required();
    schema.Field("jumpDown", &PlayerSO::jumpDown).Required();
    schema.Field("mask", &PlayerSO::mask).Required();
    schema.Field("maskSelectionSprite", &PlayerSO::maskSelectionSprite);
    schema.Field("tail", &PlayerSO::tail);
    schema.Field("needsToUnlock", &PlayerSO::needsToUnlock);
    schema.Field("hp", &PlayerSO::hp);
    schema.Field("buildType", &PlayerSO::buildType);
    schema.Field("preferredBuildWeapons", &PlayerSO::preferredBuildWeapons);
    schema.Field("regen", &PlayerSO::regen);
    schema.Field("regenPerSecond", &PlayerSO::regenPerSecond);
    schema.Field("regenPerLevel", &PlayerSO::regenPerLevel);
    schema.Field("flatDamage", &PlayerSO::flatDamage);
    schema.Field("flatDamagePerLevel", &PlayerSO::flatDamagePerLevel);
    schema.Field("damage", &PlayerSO::damage);
    schema.Field("critChance", &PlayerSO::critChance);
    schema.Field("agility", &PlayerSO::agility);
    schema.Field("rechargeMultiplier", &PlayerSO::rechargeMultiplier);
    schema.Field("luck", &PlayerSO::luck);
    schema.Field("firerateMultiplier", &PlayerSO::firerateMultiplier);
    schema.Field("hpPerLevel", &PlayerSO::hpPerLevel);
    schema.Field("damagePerLevel", &PlayerSO::damagePerLevel);
    schema.Field("armor", &PlayerSO::armor);
    schema.Field("dodgeChance", &PlayerSO::dodgeChance);
    schema.Field("lifeLeach", &PlayerSO::lifeLeach);
    schema.Field("soulManipulation", &PlayerSO::soulManipulation);
    schema.Field("burningChance", &PlayerSO::burningChance);
    schema.Field("bleedingChance", &PlayerSO::bleedingChance);
    schema.Field("foundingHearts", &PlayerSO::foundingHearts);
    schema.Field("lifeAddHearts", &PlayerSO::lifeAddHearts);
    schema.Field("additionalAmmo", &PlayerSO::additionalAmmo);
    schema.Field("weightAdd", &PlayerSO::weightAdd);
    schema.Field("accuracy", &PlayerSO::accuracy);
    schema.Field("xpPerLevel", &PlayerSO::xpPerLevel);
    schema.Field("useRage", &PlayerSO::useRage);
    schema.Field("rageMax", &PlayerSO::rageMax);
    schema.Field("rageGainOnHitPercentage", &PlayerSO::rageGainOnHitPercentage);
    schema.Field("rageGainOnMovePercentage", &PlayerSO::rageGainOnMovePercentage);
    schema.Field("rageReduxTime", &PlayerSO::rageReduxTime);
    schema.Field("rageReduxTime_onRage", &PlayerSO::rageReduxTime_onRage);
    // Optional, as `EndHareCrush` tests it for null before spawning.
    schema.Field("onSpawnAbility", &PlayerSO::onSpawnAbility);
    // Required because `Cooldown::OnFrame` dereferences it on every frame without a test.
    schema.Field("ability", &PlayerSO::ability).Required();
    schema.Field("moveSpeed", &PlayerSO::moveSpeed);
    schema.Field("jumpPower", &PlayerSO::jumpPower);
    schema.Check([](const PlayerSO& mask, Problems& problems) {
        // The test is strict: an hp of 21 starts the player with 1, while 20 would leave nothing.
        // The struct's default of 4 fails it, so a mask has to set its own hp. The 20 in the
        // message is typed by hand and must follow `hpSurplus`.
        problems.Unless(mask.hp > hpSurplus, "hp must be above 20, as the player starts with 20 less");
        problems.Unless(mask.xpPerLevel > 0, "xpPerLevel must be above 0");
    });
}
