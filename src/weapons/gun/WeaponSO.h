#pragma once

#include "core/unlocks/UnlockableSO.h"
#include "items/ItemSO.h"
#include "weapons/projectiles/Bullet.h"

class Template;
struct Sound;

/// A gun. Its times and speeds are in a bullet's flight time wherever they are a bullet's.
struct WeaponSO final : UnlockableSO {
    enum class ActiveAbility { None, Shovel, Switch, BloodRefill, LifeLeech_ForDamage, SpawnThunder };

    std::string weaponName = "REVOLVER";  // also its identity in saves
    std::string weaponDescription = "Description";
    const Sprite* weaponSprite = nullptr;
    ItemSO::BuildType buildType = ItemSO::BuildType::None;

    // How it is come by
    bool mustBeUnlocked = false;  // before chests offer it
    bool isExtra = false;         // it is in the chests' second list
    bool canBeAutoAdded = true;
    bool mustBeUnlockedInPile = false;
    int antigemsPileCost = 0;  // clots
    const UnlockableSO* needsToUnlock = nullptr;
    const WeaponSO* originalWeaponMutation = nullptr;
    std::vector<const WeaponSO*> possibleMutations;

    // Firing
    bool melee = false;                        // a blade
    float firerate = 0.13f;                    // seconds between trigger pulls
    float radius = 3;                          // range
    std::vector<int> bulletsToShoot;           // in each volley of the pattern
    std::vector<float> damages;                // of each bullet of those volleys
    int repeatShot = 1;                        // volleys in a trigger pull
    float repeatSpeed = 0;                     // seconds between them
    float aimSpread = 1;                       // degrees either way
    const WeaponSO* switchToWeapon = nullptr;  // what it becomes after every volley
    const Sound* soundOnShoot = nullptr;
    float shakeIntensity = 1;
    float shakeDuration = 0.25f;
    bool activateLaserChargeFX = false;

    // Bullets
    std::vector<const Template*> bullet;     // used in turn
    const Template* secondBullet = nullptr;  // for every other volley
    float lifeTime = 1;
    float speed = 8;
    float speedError = 0;
    float speedDecay = 1;
    float damageFallOffPerSecond = 0.01f;
    float critChance = 0.05f;  // only shown
    float flyingKnockback = 0;
    Bullet::Properties extraProperty = Bullet::Properties::None;

    // The magazine
    int ammoSlot = 6;  // one fewer than it holds
    int ammoCost = 1;
    int slotCapacity = 4;  // for bullet upgrades
    std::vector<Bullet::Properties> stockedProperties;
    float rechargeTime = 0.5f;
    std::vector<const Template*> spawnOnRecharge;
    bool spawnWithRotation = true;  // those are aimed like bullets
    const Template* spawnDroneOnRecharge = nullptr;
    ActiveAbility rechargeAbility = ActiveAbility::None;

    // Its ability
    ActiveAbility ability = ActiveAbility::None;
    float cooldown = 0;
    std::vector<const Template*> spawnOnAbility;
    const WeaponSO* abilitySwitchTo = nullptr;

    // The charged shot
    const Sprite* plaguedShotSprite = nullptr;
    int viralToShoot = 1;
    float viralShotStartingAngle = 0;
    float addAngleByShot = 0;
    float speedOriginalMultiplier = 1;
    float damageOriginalMultiplier = 1;
    float viralLifeTime = 0;
    float repeatViral = 1;
    float repeatSpeedViral = 0.2f;
    float spreadAim = 0;

    // Added to the player's stats while it is held
    float onEquipHP = 0;
    float onEquipMSpeed = 0;
    float onEquipWeigth = 0;
    float onEquipDodge = 0;
    float onEquipRegen = 0;
    int onEquipJumps = 0;
    int onEquipBoostLifesteal = 0;

    static void Describe(Schema<WeaponSO>& schema);
};
