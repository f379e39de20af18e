#pragma once

#include <string>
#include <vector>

#include "items/ItemSO.h"

class Template;
struct Clip;
struct Sprite;
struct WeaponSO;

/// A mask's active ability.
struct AbilitySO final : Record {
    const Sprite* ability = nullptr;  // its icon
    int abilityCooldown = 3;          // seconds for each charge
    std::string description;
    int abilityCharges = 1;

    static void Describe(Schema<AbilitySO>& schema);
};

/// A mask: a playable character, with its looks, base stats and ability.
struct PlayerSO final : Record {
    /// How far `hp` lies above the health that the player starts with.
    static constexpr int hpSurplus = 20;

    std::string maskName = "CROW";  // its identity for rules and saves: see `MaskNames`
    std::string maskDescr = "CROW";
    std::string maskFullName = "CROW MASK";
    const Clip* idle = nullptr;
    const Clip* move = nullptr;
    const Clip* jumpUp = nullptr;
    const Clip* jumpDown = nullptr;
    const Sprite* mask = nullptr;
    const Sprite* maskSelectionSprite = nullptr;
    const Sprite* tail = nullptr;
    const UnlockableSO* needsToUnlock = nullptr;  // none for a free mask
    int hp = 4;
    ItemSO::BuildType buildType = ItemSO::BuildType::None;
    std::vector<const WeaponSO*> preferredBuildWeapons;

    // Base stats

    float regen = 1;
    float regenPerSecond = 0.6f;
    float regenPerLevel = 0.2f;
    float flatDamage = 1;
    float flatDamagePerLevel = 1;
    float damage = 1;
    float critChance = 0.05f;
    float agility = 1;
    float rechargeMultiplier = 1;
    float luck = 1;
    float firerateMultiplier = 1;
    float hpPerLevel = 2;
    float damagePerLevel = 0;
    float armor = 0;
    float dodgeChance = 0;
    float lifeLeach = 0;
    float soulManipulation = 0;
    float burningChance = 0;
    float bleedingChance = 0;
    float foundingHearts = 0;
    int lifeAddHearts = 0;
    int additionalAmmo = 0;
    float weightAdd = 0;
    float accuracy = 1;
    int xpPerLevel = 30;

    // The rage meter

    bool useRage = false;
    float rageMax = 6;
    float rageGainOnHitPercentage = 0.2f;
    float rageGainOnMovePercentage = 0.2f;
    float rageReduxTime = 2;
    float rageReduxTime_onRage = 1;

    const Template* onSpawnAbility = nullptr;  // appears where a slam lands
    const AbilitySO* ability = nullptr;
    float moveSpeed = 6;  // units a second
    float jumpPower = 6;  // units a second, upwards

    static void Describe(Schema<PlayerSO>& schema);
};
