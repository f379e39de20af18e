/*
 * Sets the figures that a run starts from and turns gems into levels. `ApplyStats` copies the
 * mask's base values into the shared `Stats` and works out the health from the mask and the saved
 * upgrades. `AddGems` books the clots and the experience, then calls `LevelUp` for as long as the
 * experience suffices. Level bonuses go into the same health and `flatDamage` fields, so a later
 * `ApplyStats` overwrites them while `level` stays.
 */
#include <climits>

#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "engine/preferences/Preferences.h"
#include "interface/SaveKeys.h"
#include "items/shop/ItemSelection.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "player/items/PlayerItems.h"
#include "weapons/gun/Weapon.h"

namespace {

/// The clots come from the save, which may hold any number: the balance stops at the limits of an int.
int AddClots(int balance, int amount) {
    // The sum is made in 64 bits, where two ints cannot overflow: INT_MAX plus 5 ends at INT_MAX.
    return static_cast<int>(std::clamp<int64_t>(int64_t{balance} + amount, INT_MIN, INT_MAX));
}

constexpr int fullMagazine = 100;  // cut to the magazine's size in the next frame
constexpr float baseHeartChance = 0.05f;

struct HealthUpgrade {
    std::string_view key;
    float health;
};

constexpr HealthUpgrade healthUpgrades[] = {
    {SaveKeys::lifeBoost1, 5},
    {SaveKeys::lifeBoost2, 5},
    {SaveKeys::awakening, 10},
};

constexpr int experiencePerGem = 2;
constexpr double firstLevelExponent = 1.5;
constexpr double furtherLevelExponent = 1.25;  // for more levels from the same gem
constexpr float healthPerLevel = 2;
constexpr float flatDamagePerLevel = 0.2f;

void CopyBaseStats(const PlayerSO& mask, Stats& stats) {
    stats.critChanceMulti = mask.critChance;
    stats.agilityMulti = mask.agility;
    stats.rechargeMultiplier = mask.rechargeMultiplier;
    stats.luckMulti = mask.luck;
    stats.firerateMultiplier = mask.firerateMultiplier;
    stats.regenMulti = mask.regen;
    stats.regenFlat = mask.regenPerSecond;
    stats.flatDamage = mask.flatDamage;
    stats.damageMulti = mask.damage;
    stats.lifeStealChance = mask.lifeLeach;
    stats.burnChance = mask.burningChance;
    stats.foundHearts = mask.foundingHearts + baseHeartChance;
    stats.bleedingChance = mask.bleedingChance;
    // Only whole points count: 2.9 becomes 2.
    stats.soulManipulation = std::trunc(mask.soulManipulation);
    stats.armor = mask.armor;
    stats.dodgeChance = mask.dodgeChance;
    stats.accuracy = mask.accuracy;
    stats.ammoBoost = mask.additionalAmmo;
    stats.lifeAddHearts = mask.lifeAddHearts;
    // The mask stores a difference from normal weight: 0 gives a multiplier of 1, and 0.2 gives
    // 1.2.
    stats.gravityMultiplier = mask.weightAdd + 1;
}

float StartingHealth(const PlayerSO& mask) {
    // The record's `hp` includes a surplus, which comes off before the upgrades are added. Owning
    // all three adds 20.
    float health = static_cast<float>(mask.hp - PlayerSO::hpSurplus);
    for (const HealthUpgrade& upgrade : healthUpgrades) {
        if (Preferences::GetInt(upgrade.key) == 1) health += upgrade.health;
    }
    return health;
}

int Threshold(const PlayerSO& mask, int level, double exponent) {
    // The power is cut to a whole number before it is multiplied. With 30 per level, level 3 at
    // exponent 1.5 gives 5.19, so 5, and a threshold of 150.
    return mask.xpPerLevel * static_cast<int>(std::pow(level, exponent));
}

}  // namespace

void Player::ApplyStats() {
    Weapon* gun = Weapon::instance.Get();
    // The gun withdraws while the old stats still stand and follows again once the new ones are
    // in. After the copy, it would withdraw from fresh base values.
    if (gun) gun->WithdrawFromStats();
    expMax = character->xpPerLevel;
    hp = hpMax = StartingHealth(*character);
    CopyBaseStats(*character, *Stats::instance);
    ItemSelection::instance->currentBuildType = {character->buildType};
    energy = fullMagazine;
    if (gun) gun->FollowWeaponChange();
    UpdateGravity();  // a mask's weight tells from the first step, not from the first item that weighs
}

void Player::AddGems(int value) {
    Stats::instance->antiGems = AddClots(Stats::instance->antiGems, value);
    // `gems` keeps the running total, while `exp` is spent on levels. A gem worth 5 adds 10 to
    // both.
    gems += experiencePerGem * value;
    exp += experiencePerGem * value;
    SpawnEffect(Spawnables::instance->gainXPFX, Position());
    PlayerItems::instance->BeforeGem();

    expToLevelUp = Threshold(*character, level, firstLevelExponent);
    // Further levels from the same gem use the milder exponent. With 30 per level, 100 experience
    // at level 1 pays 30, then 60 at level 2; the 10 left are short of the 90 for level 3, and the
    // loop ends.
    for (int needed = expToLevelUp; exp >= needed;
         needed = Threshold(*character, level, furtherLevelExponent)) {
        exp -= needed;
        LevelUp();
    }
    PlayerItems::instance->AfterGem(value);
}

void Player::LevelUp() {
    ++level;
    ++leveledUpCount;
    SpawnEffect(Spawnables::instance->levelupFX, Position());
    LevelupStats();
}

void Player::LevelupStats() {
    // Both values rise together, so the missing health stays the same: 3 of 10 becomes 5 of 12.
    hp += healthPerLevel;
    hpMax += healthPerLevel;
    Stats::instance->flatDamage += flatDamagePerLevel;
}
