/*
 * Works out what a fired bullet carries: damage, flight, size, homing, impact and the effects its
 * dealer applies. `LoadBullet` runs the steps in a fixed order because later ones build on earlier
 * results: ultra homing takes a share of the lifetime that the flight step settled, and a laser is
 * relaunched at 0 after that step gave it a speed. The Spend functions change the shared `Stats`
 * while they compute a factor, so loading the same bullet twice would not give the same damage.
 */
#include "weapons/gun/BulletLoading.h"

#include "core/GameManager.h"
#include "core/Stats.h"
#include "core/TickSystem.h"
#include "engine/base/Random.h"
#include "interface/hud/CooldownShow.h"
#include "weapons/beams/LaserBeam.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

namespace {

using Property = Bullet::Properties;
using Status = DotDamage::DotType;

// The first test keeps a chance of 0 from succeeding on a draw of exactly 0, which the second
// would let through.
bool Roll(float chance) {
    return chance > 0 && Random::Value() <= chance;
}

// Damage

float SpendPowerImplant(Stats& stats) {
    constexpr float bonusPerStack = 0.25f;
    constexpr float longestCooldown = 5;  // each stack takes a second off
    if (stats.powerImplant <= 0 || stats.powerImplantCooldown) return 1;
    // Raised at once, so the next bullet loaded, even one of the same volley, gets the neutral
    // factor 1. Two stacks give this bullet 1.5 and a cooldown of 3.
    stats.powerImplantCooldown = true;
    CooldownShow& chips = *CooldownShow::instance;
    chips.AddCustomCooldown(chips.powerImplant, longestCooldown - stats.powerImplant,
                            "MOMENTARY POWER BOOST IMPLANT");
    return 1 + bonusPerStack * stats.powerImplant;
}

// The multiplier returned here is grown by `Weapon::ChargeSterileBlade`, which pauses while the
// cooldown flag is up.
float SpendSterileBlade(Stats& stats, const Weapon& gun) {
    constexpr float cooldown = 5;
    if (stats.sterileBlade <= 0 || stats.sterileBladeCooldown) return 1;
    stats.sterileBladeCooldown = true;
    CooldownShow& chips = *CooldownShow::instance;
    chips.AddCustomCooldown(chips.sterileBlade, cooldown, "STERILE BLADE");
    return gun.sterileBladeMultiplier;
}

float CoagulatedOffense(const Stats& stats) {
    constexpr int gemsPerTier = 50;
    constexpr int topTier = 5;
    constexpr float bonusPerTier = 0.05f;
    if (stats.coaugulatedOffense <= 0) return 1;
    // Taking one off first makes a tier begin just past each multiple of 50: 50 gems are still
    // tier 0, 51 are tier 1, and from 251 on it stays at 5.
    const int tier = std::clamp((stats.gems - 1) / gemsPerTier, 0, topTier);
    // Stacks compound instead of adding up: tier 2 with 3 stacks gives 1.1 cubed, about 1.33.
    return std::pow(1 + bonusPerTier * tier, static_cast<float>(stats.coaugulatedOffense));
}

float KineticBullet(const Stats& stats) {
    constexpr float bonusPerSpeed = 0.3f;
    return stats.kineticBullet > 0 ? 1 + bonusPerSpeed * stats.bulletSpeed : 1;
}

// Reading the boost also empties it, so one bullet takes all that `Weapon::Recharge` has stored. A
// stored 0.5 gives a factor of 1.5.
float SpendLoadedRound(Stats& stats) {
    return stats.afterChargeBoost > 0 ? 1 + std::exchange(stats.afterChargeBoost, 0) : 1;
}

/// Flat damage, the more the slower the gun.
float HeavyStrike(const Stats& stats, const WeaponSO& record) {
    constexpr float damagePerStack = 2.5f;
    constexpr float fastestFirerate = 0.05f;
    if (stats.heavyStrike <= 0) return 0;
    // The record's `firerate` is the wait between shots, so a larger one means a slower gun. At 1
    // the logarithm is 1 and two stacks add 5; at 3 it is 2 and they add 10.
    return damagePerStack * stats.heavyStrike * std::log2(std::max(record.firerate, fastestFirerate) + 1);
}

float PrecisionScalpel(const Stats& stats) {
    constexpr int stacksPerPoint = 10;
    const int points = stats.precisionScalpel / stacksPerPoint;
    return stats.precisionScalpel > 0 ? stats.accuracy + points : 1;
}

// The order decides what scales what. Flat damage goes in first and is multiplied by the factors;
// heavy strike goes in after them and is scaled by the last one only. With 10 damage, 2 flat, a
// combined factor of 1.5 and a heavy strike of 5, the sum before that last factor is 12 * 1.5 + 5
// = 23.
float ShotDamage(float damage, const Weapon& gun, Stats& stats) {
    damage += stats.flatDamage;
    damage *= SpendPowerImplant(stats);
    damage *= SpendSterileBlade(stats, gun);
    damage *= gun.damageBoost * CoagulatedOffense(stats) * KineticBullet(stats) * SpendLoadedRound(stats);
    damage += HeavyStrike(stats, *gun.weapon);
    return damage * PrecisionScalpel(stats);
}

// Flight

void MakeExpanding(Bullet& bullet, float expansion) {
    constexpr float longestInterval = 1.1f;
    constexpr float shortestInterval = 0.1f;  // at 0 it would not grow at all
    constexpr float intervalCutPerPoint = 0.2f;
    constexpr float lifetimeFactor = 1.5f;
    // One point gives an interval of 0.9; from 5 points on it rests at the shortest, 0.1.
    bullet.increaseSizeTimerMax =
        std::max(longestInterval - intervalCutPerPoint * expansion, shortestInterval);
    bullet.lifetime *= lifetimeFactor;
}

void MakeBoomerang(Bullet& bullet) {
    constexpr float lifetimeFactor = 2.2f;
    bullet.affectedBySpeed = false;
    bullet.speedDecay += bullet.speed;
    bullet.lifetime *= lifetimeFactor;
}

void MakeFloating(Bullet& bullet) {
    constexpr float lifetimeFactor = 3;
    constexpr float decayPerSpeed = 0.85f;
    bullet.affectedBySpeed = false;
    bullet.capSpeed = true;
    // Assigned, not added, so it replaces the record's decay and what a boomerang put on top. The
    // lifetimes of the two do multiply, to 6.6 times.
    bullet.speedDecay = decayPerSpeed * bullet.speed;
    bullet.lifetime *= lifetimeFactor;
}

void SetFlight(Bullet& bullet, const Weapon& gun, const Stats& stats) {
    // Keeps a lifetime just above one bullet tick, however small the gun's boost makes it.
    constexpr float shortestLifetime = TickSystem::tickTimerBULLET + 0.01f;
    const WeaponSO& record = *gun.weapon;
    bullet.speed = record.speed * stats.bulletSpeed + Random::Range(-record.speedError, record.speedError);
    bullet.speed += Random::Range(-gun.addSpeedDifference, gun.addSpeedDifference);
    bullet.speedDecay = record.speedDecay;
    bullet.lifetime = record.lifeTime;
    // These read the speed before the boosts of the launch below, so the decay they set follows
    // the unboosted speed. The gun's own decay boost comes after them, or a floating bullet would
    // overwrite it.
    if (gun.expandingBullet > 0) MakeExpanding(bullet, gun.expandingBullet);
    if (gun.isBoomerang) MakeBoomerang(bullet);
    if (gun.isFloatingBullet) MakeFloating(bullet);
    bullet.speedDecay += gun.speedDecayBoost;
    bullet.lifetime = std::max(bullet.lifetime * gun.lifeTimeBoost, shortestLifetime);
    // The run's bullet speed counts a second time here; its items are priced for that.
    bullet.Launch(bullet.speed * gun.speedBoost * stats.bulletSpeed);
}

void SetBeam(Bullet& bullet, const Weapon& gun, float size) {
    constexpr float homingTightness = 0.1f;
    constexpr float ultraHomingTightness = 0.25f;
    const bool isUltraHoming = gun.weapon->extraProperty == Property::UltraHoming;
    // Replaces the speed that `SetFlight` has just launched the bullet with, since a beam stays
    // where it is fired.
    bullet.Launch(0);
    bullet.speedDecay = 0;
    bullet.affectedBySpeed = false;
    LaserBeam& laser = *bullet.laser;
    laser.laserWidth = size;
    laser.laserBouncies = static_cast<int>(gun.bouncies);
    laser.laserCanHome = isUltraHoming || gun.homingTime > 0;
    laser.laserHomingTightness = isUltraHoming ? ultraHomingTightness : homingTightness;
}

void SetSize(Bullet& bullet, const Weapon& gun, const Stats& stats) {
    const float size = gun.sizeBoost * stats.bSize;
    // A beam takes the size as its width, and the scale of its object is left alone.
    if (bullet.laser) return SetBeam(bullet, gun, size);
    bullet.Object().SetLocalScale(bullet.Object().LocalScale() * size);
}

void SetHoming(Bullet& bullet, const Weapon& gun) {
    constexpr float strength = 15;
    constexpr float ultraStrength = 12;
    constexpr float ultraShareOfLife = 0.5f;
    bullet.canHome = gun.homingTime > 0;
    bullet.homingTime = bullet.canHome ? gun.homingTime : 0;
    bullet.homingStrength = bullet.canHome ? strength : 0;
    if (gun.weapon->extraProperty != Property::UltraHoming) return;
    bullet.canHome = true;
    // Adds to ordinary homing where the gun has it, for 27 in all, or stands alone at 12. The time
    // is replaced, not added to: a lifetime of 4 homes for 2.
    bullet.homingStrength += ultraStrength;
    bullet.homingTime = ultraShareOfLife * bullet.lifetime;
}

// Hits

void SetImpact(Bullet& bullet, const Weapon& gun) {
    constexpr float explosionChance = 0.1f;
    bullet.SetDamageFalloff(gun.weapon->damageFallOffPerSecond + gun.damageFallOffPerSecondBoost);
    bullet.bouncies = static_cast<int>(gun.bouncies);
    bullet.piercingCount += static_cast<int>(gun.piercing);
    // One roll for each explosion, and a success is kept through later failures: three rolls give
    // about 27%, not 30%. A bullet that could already explode still can.
    for (int roll = 0; roll < gun.explosions; ++roll) bullet.canExplode |= Roll(explosionChance);
}

void ArmDealer(DamageDealer& dealer, const Weapon& gun, const Stats& stats) {
    constexpr float gunSoulChance = 0.05f;
    constexpr float bladeSoulChance = 0.08f;
    const WeaponSO& record = *gun.weapon;
    dealer.isEnemy = false;
    dealer.isMelee = record.melee;
    dealer.lifesteal += gun.lifesteal + stats.lifeStealChance;
    dealer.critChance += gun.critChanceBoost;
    if (record.extraProperty == Property::SoulReaper)
        dealer.soulReaperChance = record.melee ? bladeSoulChance : gunSoulChance;
    if (Roll(gun.eatingBulletChance)) ++dealer.eatingCount;
    // Without a chance on the gun, the dealer keeps its own setting; with one, the roll overwrites
    // it, even with false. Mortars work the same way.
    if (gun.splinterChance > 0) dealer.canShatter = Roll(gun.splinterChance);
    if (gun.mortarChance > 0) dealer.canMortar = Roll(gun.mortarChance);
    if (gun.bleedingAoe) dealer.applyBleedingAoe = true;
}

void RollStatuses(DamageDealer& dealer, const Weapon& gun, const Stats& stats) {
    constexpr float bladeShredChance = 0.12f;
    constexpr float innateChance = 0.1f;
    const WeaponSO& record = *gun.weapon;
    // A status may stand in several rows, and each row is rolled by itself, so one bullet can
    // carry Bleeding up to three times from here. Shred differs: its two sources are summed into a
    // single roll.
    const std::pair<Status, float> chances[] = {
        {Status::Bleeding, gun.bleeding},
        {Status::Burn, stats.burnChance},
        {Status::Bleeding, stats.bleedingChance},
        {Status::Shred, gun.shredChance + (record.melee ? bladeShredChance : 0)},
        {Status::Bleeding, record.extraProperty == Property::Bleed ? innateChance : 0},
        {Status::Burn, record.extraProperty == Property::Burn ? innateChance : 0},
        {Status::HeartOnHit, record.extraProperty == Property::HeartOnHit ? 1 : 0},
        {Status::AmmoRestore, gun.ammoRestoreChance},
        {Status::Electricshock, gun.electrocuteChance},
        {Status::Toxic, gun.toxicChance},
        {Status::Blackhole, gun.blackholeChance},
        {Status::SmokeScreen, gun.smokeScreenChance},
    };
    for (const auto& [status, chance] : chances) {
        if (Roll(chance)) dealer.dotType.push_back(status);
    }
}

}  // namespace

void LoadBullet(Bullet& bullet, const Weapon& gun, float damage) {
    Stats& stats = *Stats::instance;
    bullet.SetDamage(ShotDamage(damage, gun, stats));
    SetFlight(bullet, gun, stats);
    SetSize(bullet, gun, stats);
    SetHoming(bullet, gun);
    SetImpact(bullet, gun);
    // A bullet may come without a dealer; it still gets its damage, flight and impact.
    if (DamageDealer* dealer = bullet.damageDealer.Get()) {
        ArmDealer(*dealer, gun, stats);
        RollStatuses(*dealer, gun, stats);
    }
    GameManager::ApplyBulletProperties(bullet);
}
