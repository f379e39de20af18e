#pragma once

#include <string>
#include <vector>

#include "core/unlocks/UnlockableSO.h"
#include "weapons/projectiles/Bullet.h"

/// An item or a bullet upgrade: what it is called, what it costs and what it adds.
struct ItemSO final : UnlockableSO {
    /// The families by which the shop leans towards what a run already has.
    // clang-format off
    enum class BuildType {
        None, Damage, Life, Regen, BulletSpeed, Firerate, Reload, Ammo, Luck, Lifesteal, Crit, Dodge, Jump,
        Agility, Found, DamageTaken, SoulManipulation, Status, Bleeding, Burning, Plague, Range, Ability,
        Healing, Weight, OnKill, Armor, Accuracy,
    };
    // clang-format on

    enum class Rarity { Common, Rare, Epic };

    /// The variants of the charged shot.
    enum class Punishment {
        None,
        Strike,
        Barrage,
        Ascend,
        Burst,
        Laser,
        Rend,
        Shatter,
        Smite,
        RocketBarrage
    };

    bool mustBeUnlocked = false;
    std::string itemName = "_item_";  // also the key of its effect
    std::string itemDescription = "_item_";
    std::vector<BuildType> buildType;
    Rarity rarity = Rarity::Common;
    int price = 0;                         // gems
    float timer = 0;                       // the seconds shown for "[TIMER]"
    bool isBullet = false;                 // a bullet upgrade
    std::vector<const ItemSO*> buildPull;  // the shop favours these once this one is bought
    float addItem = 0;                     // what each copy adds to a capped counter
    float maxItems = 4;                    // that counter's cap
    const Sprite* itemImage = nullptr;
    int bulletSlotCost = 1;  // the room it takes in a round
    Bullet::Properties property = Bullet::Properties::None;

    // What a bullet upgrade adds to the gun

    float firerateBoost = 0;
    int bulletsToShootBoost = 0;
    int repeatShotBoost = 0;
    float repeatSpeedBoost = 0;
    float damageBoost = 0;
    float damageFallOffPerSecondBoost = 0;
    float lifeTimeBoost = 0;
    float speedBoost = 0;
    float speedDecayBoost = 0;
    float speedDifference = 0;
    float radiusBoost = 0;
    float bounces = 0;
    float piercing = 0;
    float mirrors = 0;
    float explosions = 0;
    float homingTime = 0;
    float size = 0;
    float splinterChance = 0;
    float mortarChance = 0;
    float critChanceBoost = 0;
    float rechargeTimeBoost = 0;
    float aimSpreadBoostMulti = 1;
    float bleeding = 0;
    float lifesteal = 0;
    int tripleShot = 0;
    bool applyBoomerang = false;
    bool applyFloating = false;
    float increasePower = 0;
    bool applyBleedingAoe = false;
    float toxicChance = 0;
    float electrocuteChance = 0;
    float ammoRestoreChance = 0;
    float blackholeChance = 0;
    float smokeScreenChance = 0;
    float rechargeMultiplier = 0;
    float freeShotChance = 0;
    float eatingChance = 0;
    float shredChance = 0;

    // A bullet upgrade's chain of tiers, each of which includes those below it

    bool canUpgradeTier = false;  // two copies merge into `nextTier`
    std::string tier = "I";
    const ItemSO* tier1 = nullptr;
    const ItemSO* tier2 = nullptr;
    const ItemSO* tier3 = nullptr;
    const ItemSO* nextTier = nullptr;
    Punishment punishment = Punishment::None;

    // What an item adds to the run's stats, if `useCustomItemProperties` is set

    bool useCustomItemProperties = false;
    float bleedingChance = 0;
    int lifeBoostADD = 0;
    float regenADD = 0;
    float damageADD = 0;
    float critChanceADD = 0;
    float agilityADD = 0;
    float rechargeADD = 0;
    float luckADD = 0;
    float firerateADD = 0;
    int additionalAmmoADD = 0;
    float rangeADD = 0;
    float accuracyADD = 0;
    float armorADD = 0;
    float dodgeChanceADD = 0;
    float bulletSpeedADD = 0;
    int jumpsADD = 0;
    float jumpOnEnemyDamageAdd = 0;
    float bulletSizeADD = 0;
    float gravityAdd = 0;
    float cooldownAdd = 0;
    float flatPickUpRangeADD = 0;
    float flatChanceAutoAttract = 0;
    int manipulationADD = 0;
    float lifeStealADD = 0;
    float burningChanceADD = 0;
    float foundHeartsADD = 0;
    int lifeAddOnHeart = 0;

    static void Describe(Schema<ItemSO>& schema);

    /// Its name as menus and toasts print it: in capitals, like every other name there.
    std::string ShownName() const;
};
