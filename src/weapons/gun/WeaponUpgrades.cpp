// Putting bullet upgrades on the gun, and taking them off.

#include "items/ItemSO.h"
#include "weapons/gun/Weapon.h"

namespace {

// Pairs a field of an upgrade with the field of the gun it feeds, so one loop can add or remove a
// whole table of them.
template <class T>
struct Boost {
    T ItemSO::*ofUpgrade;
    T WeaponBoosts::*ofGun;
};

// These are summed, not multiplied, even where the gun's field starts at 1: two upgrades with a
// damageBoost of 0.25 give 1.5. An upgrade field missing from the tables has no effect through
// them.
constexpr Boost<float> amounts[] = {
    {&ItemSO::firerateBoost, &WeaponBoosts::firerateBoost},
    {&ItemSO::damageBoost, &WeaponBoosts::damageBoost},
    {&ItemSO::damageFallOffPerSecondBoost, &WeaponBoosts::damageFallOffPerSecondBoost},
    {&ItemSO::lifeTimeBoost, &WeaponBoosts::lifeTimeBoost},
    {&ItemSO::speedBoost, &WeaponBoosts::speedBoost},
    {&ItemSO::speedDecayBoost, &WeaponBoosts::speedDecayBoost},
    {&ItemSO::speedDifference, &WeaponBoosts::addSpeedDifference},
    {&ItemSO::radiusBoost, &WeaponBoosts::radiusBoost},
    {&ItemSO::bounces, &WeaponBoosts::bouncies},
    {&ItemSO::piercing, &WeaponBoosts::piercing},
    {&ItemSO::mirrors, &WeaponBoosts::mirrors},
    {&ItemSO::explosions, &WeaponBoosts::explosions},
    {&ItemSO::homingTime, &WeaponBoosts::homingTime},
    {&ItemSO::size, &WeaponBoosts::sizeBoost},
    {&ItemSO::splinterChance, &WeaponBoosts::splinterChance},
    {&ItemSO::mortarChance, &WeaponBoosts::mortarChance},
    {&ItemSO::critChanceBoost, &WeaponBoosts::critChanceBoost},
    {&ItemSO::rechargeTimeBoost, &WeaponBoosts::rechargeTimeBoost},
    {&ItemSO::aimSpreadBoostMulti, &WeaponBoosts::aimSpreadBoostMulti},
    {&ItemSO::bleeding, &WeaponBoosts::bleeding},
    {&ItemSO::lifesteal, &WeaponBoosts::lifesteal},
    {&ItemSO::increasePower, &WeaponBoosts::expandingBullet},
    {&ItemSO::toxicChance, &WeaponBoosts::toxicChance},
    {&ItemSO::electrocuteChance, &WeaponBoosts::electrocuteChance},
    {&ItemSO::ammoRestoreChance, &WeaponBoosts::ammoRestoreChance},
    {&ItemSO::blackholeChance, &WeaponBoosts::blackholeChance},
    {&ItemSO::smokeScreenChance, &WeaponBoosts::smokeScreenChance},
    {&ItemSO::rechargeMultiplier, &WeaponBoosts::rechargeSpeedMultiplier},
    {&ItemSO::freeShotChance, &WeaponBoosts::freeShotChance},
    {&ItemSO::eatingChance, &WeaponBoosts::eatingBulletChance},
    {&ItemSO::shredChance, &WeaponBoosts::shredChance},
};

constexpr Boost<int> counts[] = {
    {&ItemSO::bulletsToShootBoost, &WeaponBoosts::bulletsToShootBoost},
    {&ItemSO::repeatShotBoost, &WeaponBoosts::repeatShotBoost},
    {&ItemSO::tripleShot, &WeaponBoosts::tripleShot},
};

constexpr Boost<bool> switches[] = {
    {&ItemSO::applyBleedingAoe, &WeaponBoosts::bleedingAoe},
    {&ItemSO::applyBoomerang, &WeaponBoosts::isBoomerang},
    {&ItemSO::applyFloating, &WeaponBoosts::isFloatingBullet},
};

/// Without the rounding error that would leave a trace of a sold upgrade, such as a laser that still curves.
float TidySum(float a, float b) {
    // Sums are kept to four decimals, so adding 0.7 and taking it off again gives back the start
    // value. An amount of 0.00004 added to 0 would vanish.
    constexpr float finest = 10000;
    return std::round((a + b) * finest) / finest;
}

/// False when the list has none.
template <class T>
bool EraseFirst(std::vector<T>& list, T value) {
    const auto found = std::ranges::find(list, value);
    if (found == list.end()) return false;
    // Removes one entry only, so a second copy of the same upgrade stays listed.
    list.erase(found);
    return true;
}

}  // namespace

void Weapon::ApplyBulletsBoost(const ItemSO& bulletItem, bool add, bool addToList) {
    // The latest added upgrade that has a punishment decides the charged shot. Those without one
    // leave the choice alone.
    if (add && bulletItem.punishment != ItemSO::Punishment::None) punishment = bulletItem.punishment;
    const int sign = add ? 1 : -1;
    for (const auto& [ofUpgrade, ofGun] : amounts)
        this->*ofGun = TidySum(this->*ofGun, sign * bulletItem.*ofUpgrade);
    for (const auto& [ofUpgrade, ofGun] : counts) this->*ofGun += sign * bulletItem.*ofUpgrade;
    // Must follow the counts, since it tests repeatShotBoost with this upgrade already in it. An
    // upgrade that raises it from 0 to 1 therefore adds no repeatSpeedBoost.
    BoostRepeatSpeed(bulletItem, add);
    // Must come before the switches: on removal they search appliedBullets, where the upgrade
    // would otherwise still find itself.
    if (addToList) ListUpgrade(bulletItem, add);
    for (const auto& [ofUpgrade, ofGun] : switches) {
        // A switch cannot be subtracted like a number. With two boomerang upgrades, taking one off
        // leaves isBoomerang on, and taking off the second clears it.
        if (bulletItem.*ofUpgrade) this->*ofGun = add || std::ranges::any_of(appliedBullets, ofUpgrade);
    }
}

void Weapon::ResetProjectileStatsToDefault() {
    // Stat changes of the record held until now are not touched here. FollowWeaponChange swaps
    // them when it finds weapon different from lastWeapon.
    weapon = originalWeapon;
    // Assigns only the WeaponBoosts part of the gun, which returns each boost to its declared
    // default, 0 or 1 alike. A boost added to that struct is covered without a change here.
    static_cast<WeaponBoosts&>(*this) = {};
    appliedBullets.clear();
    appliedProperties.clear();
    // Has to be emptied along with the boosts, or removing a forgotten giver later would push
    // repeatSpeedBoost below 0.
    repeatSpeedGivers.clear();
    punishment = ItemSO::Punishment::None;
    viralShootMultiplier = 1;
    maxViralShots = 1;
    tripleViralShoot = false;
    triggerPull.Stop();
}

/// A gun that upgrades have made repeat takes no more of this, so it must remember whose share it took.
void Weapon::BoostRepeatSpeed(const ItemSO& upgrade, bool add) {
    // The limit applies to adding only. Removal asks repeatSpeedGivers instead, because
    // repeatShotBoost may have changed since the share was taken.
    if (add && repeatShotBoost < 1) {
        repeatSpeedBoost = TidySum(repeatSpeedBoost, upgrade.repeatSpeedBoost);
        repeatSpeedGivers.push_back(&upgrade);
    } else if (!add && EraseFirst(repeatSpeedGivers, &upgrade)) {
        repeatSpeedBoost = TidySum(repeatSpeedBoost, -upgrade.repeatSpeedBoost);
    }
}

void Weapon::ListUpgrade(const ItemSO& upgrade, bool add) {
    if (add) {
        appliedBullets.push_back(&upgrade);
        appliedProperties.push_back(upgrade.property);
    } else {
        EraseFirst(appliedBullets, &upgrade);
        // Several upgrades can share a property, so one matching entry is removed and the rest
        // keep theirs.
        EraseFirst(appliedProperties, upgrade.property);
    }
}
