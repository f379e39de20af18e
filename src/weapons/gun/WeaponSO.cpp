/*
 * Ties the text keys of a gun's record to the members of WeaponSO, so that guns can be defined as
 * content instead of code. Fields marked as required have to be given, while the others keep the
 * defaults of the struct. A final check covers rules that involve several fields or a range of
 * values. The firing, ability and charged shot code relies on these rules and indexes lists or
 * follows pointers without testing them again.
 */
#include "weapons/gun/WeaponSO.h"

#include "engine/audio/Sound.h"
#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

void WeaponSO::Describe(Schema<WeaponSO>& schema) {
    // Brings in the fields of the base record, so a gun is described by those as well as its own.
    schema.Include<UnlockableSO>();
    schema.Field("weaponName", &WeaponSO::weaponName).Required();
    schema.Field("weaponDescription", &WeaponSO::weaponDescription);
    schema.Field("weaponSprite", &WeaponSO::weaponSprite).Required();
    schema.Field("buildType", &WeaponSO::buildType);
    schema.Field("mustBeUnlocked", &WeaponSO::mustBeUnlocked);
    schema.Field("isExtra", &WeaponSO::isExtra);
    schema.Field("canBeAutoAdded", &WeaponSO::canBeAutoAdded);
    schema.Field("mustBeUnlockedInPile", &WeaponSO::mustBeUnlockedInPile);
    schema.Field("antigemsPileCost", &WeaponSO::antigemsPileCost);
    schema.Field("needsToUnlock", &WeaponSO::needsToUnlock);
    schema.Field("originalWeaponMutation", &WeaponSO::originalWeaponMutation);
    schema.Field("possibleMutations", &WeaponSO::possibleMutations);
    schema.Field("melee", &WeaponSO::melee);
    schema.Field("firerate", &WeaponSO::firerate);
    schema.Field("radius", &WeaponSO::radius);
    // The pattern needs at least one entry, because ShotBullet takes orderShot modulo its size.
    schema.Field("bulletsToShoot", &WeaponSO::bulletsToShoot).Required();
    schema.Field("damages", &WeaponSO::damages);
    schema.Field("repeatShot", &WeaponSO::repeatShot);
    schema.Field("repeatSpeed", &WeaponSO::repeatSpeed);
    schema.Field("aimSpread", &WeaponSO::aimSpread);
    // Optional: with null the gun stays as it is after a volley.
    schema.Field("switchToWeapon", &WeaponSO::switchToWeapon);
    schema.Field("soundOnShoot", &WeaponSO::soundOnShoot);
    schema.Field("shakeIntensity", &WeaponSO::shakeIntensity);
    schema.Field("shakeDuration", &WeaponSO::shakeDuration);
    schema.Field("activateLaserChargeFX", &WeaponSO::activateLaserChargeFX);
    // NextBullet takes its index modulo the size of this list, so it too needs an entry.
    schema.Field("bullet", &WeaponSO::bullet).Required();
    schema.Field("secondBullet", &WeaponSO::secondBullet);
    schema.Field("lifeTime", &WeaponSO::lifeTime);
    schema.Field("speed", &WeaponSO::speed);
    schema.Field("speedError", &WeaponSO::speedError);
    schema.Field("speedDecay", &WeaponSO::speedDecay);
    schema.Field("damageFallOffPerSecond", &WeaponSO::damageFallOffPerSecond);
    schema.Field("critChance", &WeaponSO::critChance);
    schema.Field("flyingKnockback", &WeaponSO::flyingKnockback);
    schema.Field("extraProperty", &WeaponSO::extraProperty);
    schema.Field("ammoSlot", &WeaponSO::ammoSlot);
    schema.Field("ammoCost", &WeaponSO::ammoCost);
    schema.Field("slotCapacity", &WeaponSO::slotCapacity);
    schema.Field("stockedProperties", &WeaponSO::stockedProperties);
    schema.Field("rechargeTime", &WeaponSO::rechargeTime);
    schema.Field("spawnOnRecharge", &WeaponSO::spawnOnRecharge);
    schema.Field("spawnWithRotation", &WeaponSO::spawnWithRotation);
    schema.Field("spawnDroneOnRecharge", &WeaponSO::spawnDroneOnRecharge);
    schema.Field("rechargeAbility", &WeaponSO::rechargeAbility);
    schema.Field("ability", &WeaponSO::ability);
    schema.Field("cooldown", &WeaponSO::cooldown);
    schema.Field("spawnOnAbility", &WeaponSO::spawnOnAbility);
    schema.Field("abilitySwitchTo", &WeaponSO::abilitySwitchTo);
    // Null leaves the charged projectile with the sprite of its template.
    schema.Field("plaguedShotSprite", &WeaponSO::plaguedShotSprite);
    schema.Field("viralToShoot", &WeaponSO::viralToShoot);
    schema.Field("viralShotStartingAngle", &WeaponSO::viralShotStartingAngle);
    schema.Field("addAngleByShot", &WeaponSO::addAngleByShot);
    schema.Field("speedOriginalMultiplier", &WeaponSO::speedOriginalMultiplier);
    schema.Field("damageOriginalMultiplier", &WeaponSO::damageOriginalMultiplier);
    schema.Field("viralLifeTime", &WeaponSO::viralLifeTime);
    schema.Field("repeatViral", &WeaponSO::repeatViral);
    // Used as the gap between charged volleys only by variants that set none of their own.
    schema.Field("repeatSpeedViral", &WeaponSO::repeatSpeedViral);
    schema.Field("spreadAim", &WeaponSO::spreadAim);
    // This and the onEquip fields below are applied and withdrawn by AddEquipChanges. A new one
    // has to be added there as well, or it has no effect on the player's stats.
    schema.Field("onEquipHP", &WeaponSO::onEquipHP);
    schema.Field("onEquipMSpeed", &WeaponSO::onEquipMSpeed);
    schema.Field("onEquipWeigth", &WeaponSO::onEquipWeigth);
    schema.Field("onEquipDodge", &WeaponSO::onEquipDodge);
    schema.Field("onEquipRegen", &WeaponSO::onEquipRegen);
    schema.Field("onEquipJumps", &WeaponSO::onEquipJumps);
    schema.Field("onEquipBoostLifesteal", &WeaponSO::onEquipBoostLifesteal);
    schema.Check([](const WeaponSO& gun, Problems& problems) {
        // Both lists are indexed by the volley's place in the pattern. With bulletsToShoot 1, 3
        // and damages 5, 2, the first volley is one bullet of 5 and the second is three bullets of
        // 2 each. Extra damages are allowed and never reached.
        problems.Unless(gun.damages.size() >= gun.bulletsToShoot.size(),
                        "damages needs an entry for each of bulletsToShoot");
        // SwitchForm assigns this pointer to weapon unchecked, and a null there would be
        // dereferenced on the next use of the gun.
        problems.Unless(gun.ability != ActiveAbility::Switch || gun.abilitySwitchTo,
                        "the ability Switch needs abilitySwitchTo");
        // Zero is refused as well as negative values. A record that leaves the field out passes
        // with 0.5.
        problems.Unless(gun.rechargeTime > 0, "rechargeTime must be above 0");
    });
}
