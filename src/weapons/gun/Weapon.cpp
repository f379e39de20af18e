/*
 * Keeps the gun charged, aimed and firing. `OnFrame` first advances the charges, then finds the
 * nearest enemy and turns to it, and only afterwards decides whether to fire, because
 * `IsReadyToFire` measures the distance to the target that `Aim` has just stored. Firing itself is
 * left to the `ShotEnum` sequence, which is not started again while it runs. `Recharge` fills the
 * player's energy, which serves as the magazine, and sets off what the record releases on a
 * reload.
 */
#include "weapons/gun/Weapon.h"

#include "core/Conjurer.h"
#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "interface/SaveKeys.h"
#include "player/Player.h"
#include "weapons/Sight.h"
#include "weapons/gun/BulletManager.h"
#include "weapons/gun/RechargerHelper.h"
#include "weapons/gun/WeaponSO.h"

namespace {

constexpr float furyHealthShare = 0.3f;
constexpr float furyPerStack = 0.35f;
constexpr float airburstFirerate = 0.2f;
constexpr float firerateFromVoidFlier = 0.1f;
constexpr float sterileBladeCapPerStack = 3;
constexpr float sterileBladeGrowthPerStack = 1.0f / 3;  // a second
constexpr float extendedBarrelRange = 2;
constexpr float loadedRoundBoost = 0.5f;

}  // namespace

void Weapon::Describe(Schema<Weapon>& schema) {
    schema.Include<ChargedShot>();
    schema.Field("weapon", &Weapon::weapon).Required();
    schema.Field("shootingRotator", &Weapon::shootingRotator).Required();
    schema.Field("shootingPoint", &Weapon::shootingPoint).Required();
    schema.Field("weaponSprite", &Weapon::weaponSprite).Required();
    schema.Field("recoil", &Weapon::recoil).Required();
    schema.Field("laserChargeFX", &Weapon::laserChargeFX).Required();
    schema.Method("EnableAim", &Weapon::EnableAim);
    schema.Method("DisableAiming", &Weapon::DisableAiming);
    schema.Method("ShootViralShot", &Weapon::ShootViralShot);
    schema.Method("UseWeaponAbility", &Weapon::UseWeaponAbility);
    schema.Method("ResetProjectileStatsToDefault", &Weapon::ResetProjectileStatsToDefault);
}

void Weapon::OnCreate() {
    instance = this;
    // A gun already chosen for the run is kept; otherwise the one in hand becomes the one to
    // return to.
    if (!originalWeapon) originalWeapon = weapon;
    // Needs `BulletManager::instance`, so that component must have been created before this one.
    BuildRounds();
}

void Weapon::BuildRounds() const {
    const Bullets round{.appliedProperties = weapon->stockedProperties,
                        .appliedBullets = {},
                        .maxCapacity = weapon->slotCapacity};
    // Replaces all rounds, upgrades included, with separate copies of the plain one. An `ammoSlot`
    // of 5 makes 6 rounds, with indices 0 to 5.
    BulletManager::instance->allBullets.assign(weapon->ammoSlot + 1, round);
}

void Weapon::OnFirstFrame() {
    if (Preferences::GetInt(SaveKeys::plagueReserve) == 1) ++maxViralShots;
}

void Weapon::OnDisable() {
    DisableAiming();
}

void Weapon::OnFrame() {
    ReadAbilityKey();
    ChargeSterileBlade();
    ChargeShot();
    // Read from the record every frame, so a change of `weapon` shows without a further call.
    weaponSprite->sprite = weapon->weaponSprite;
    maxSlots = weapon->slotCapacity + maxSlotsBoost;
    Aim();
    TurnToAim();
    FillChargedShot();
    CoolAbility();
    ShowCharge();
    shooting = IsReadyToFire();
    if (shooting && !triggerPull.IsRunning()) triggerPull = Start(ShotEnum());
    FollowWeaponChange();
}

void Weapon::ChargeSterileBlade() {
    const Stats& stats = *Stats::instance;
    if (stats.sterileBlade <= 0 || stats.sterileBladeCooldown) return;
    const float growth = stats.sterileBlade * sterileBladeGrowthPerStack * Time::Delta();
    // Three stacks gain 1 a second up to a cap of 9, which takes 8 seconds from the starting 1.
    sterileBladeMultiplier =
        std::min(sterileBladeMultiplier + growth, stats.sterileBlade * sterileBladeCapPerStack);
}

float Weapon::FirerateFactor() const {
    const Stats& stats = *Stats::instance;
    const Player& player = *Player::instance;
    const bool isFurious = player.hp <= furyHealthShare * player.hpMax && stats.plagueOfFury > 0;
    const float fury = isFurious ? furyPerStack * stats.plagueOfFury : 0;
    // Fury and the gun's boost add up before the run's multiplier applies: 0.7 + 0.3 + 1 = 2, and
    // a multiplier of 1.5 makes it 3.
    return stats.firerateMultiplier * (fury + firerateBoost + 1);
}

void Weapon::ChargeShot() {
    const Stats& stats = *Stats::instance;
    float rate = FirerateFactor();
    // Added after the factor, so the run's multiplier does not scale it. The void flier counts
    // only together with airburst: two stacks of it make the bonus 0.4.
    if (stats.airburst > 0 && !Player::instance->isGrounded)
        rate += stats.voidFlier * firerateFromVoidFlier + airburstFirerate;
    // The clock is sped up and the record's wait stays as it is: at a rate of 2, a wait of 0.5 is
    // over in 0.25 seconds.
    timeSinceLastShot += rate * Time::Delta();
}

/// With nothing to aim at, the gun is held level, the way the player faces.
void Weapon::Aim() {
    const Enemy* target = NearestEnemyInSight(Position(), Untargettable::Skip);
    // Stored whatever its distance, and null when nothing is in sight; `IsTargetInRange` handles
    // both.
    nearestEnemy = target ? &target->Object() : nullptr;
    const Vec2 ahead{Player::instance->flipped ? -1.0f : 1.0f, 0};
    aimAngle = (target ? target->Position() - Position() : ahead).Angle();
}

void Weapon::TurnToAim() {
    const bool isHolderMirrored = Object().Parent() && Object().Parent()->WorldPose().IsMirrored();
    // A second mirroring cancels the holder's, so the gun does not come out reversed when its
    // parent turns round.
    Object().SetLocalScale({isHolderMirrored ? -1.0f : 1.0f, 1});
    Object().SetRotation(aimAngle);
    // A gun turns over so as not to hang upside down; a blade, to swing from the other side.
    const bool isTurnedOver = weapon->melee ? meleeShot : std::abs(aimAngle) > 90;
    shootingRotator->SetLocalScale({1, isTurnedOver ? -1.0f : 1.0f});
}

float Weapon::Range() const {
    const Stats& stats = *Stats::instance;
    const float barrel = Preferences::GetInt(SaveKeys::extendedBarrel) > 0 ? extendedBarrelRange : 0;
    // The multiplier covers the flat bonuses too: a radius of 8 with 2 from the barrel, at 1.5,
    // reaches 15.
    return stats.rangeMultiplier * (weapon->radius + stats.rangeFlat + radiusBoost + barrel);
}

bool Weapon::IsTargetInRange() const {
    return nearestEnemy && Distance(Position(), nearestEnemy->Position()) < Range();
}

void Weapon::ShowCharge() const {
    ParticleSystem& effect = *laserChargeFX;
    effect.Object().SetActive(weapon->activateLaserChargeFX);
    if (!weapon->activateLaserChargeFX) return;
    const float factor = FirerateFactor();
    // A factor of 0 or less has to leave here, as the next line divides by it.
    if (timeSinceLastShot >= weapon->firerate || factor <= 0) return effect.Stop();
    // The effect lasts one whole wait at the present rate: a `firerate` of 1 at a factor of 2
    // gives 0.5 seconds.
    effect.duration = weapon->firerate / factor;
    effect.lifetime = effect.duration;
    effect.Play();
}

bool Weapon::IsReadyToFire() const {
    return canShoot && timeSinceLastShot >= weapon->firerate && IsTargetInRange() &&
           !GameManager::instance->dialogueStarted && !Player::instance->isHareCrush &&
           !RechargerHelper::instance->recharging;
}

void Weapon::Recharge() {
    constexpr float droneSeconds = 5;
    // Stands before the activity check, so the thunder strikes even when the gun is inactive and
    // the rest is skipped.
    if (weapon->rechargeAbility == WeaponSO::ActiveAbility::SpawnThunder)
        Conjurer::SpawnObjectToRandomEnemy(*Spawnables::instance->thunder);
    if (!Object().IsActive()) return;
    Stats& stats = *Stats::instance;
    Player::instance->energy = Player::instance->energyMax;
    // Adds to what is still unspent, so reloads without a shot between them pile up. The next
    // bullet loaded takes it all.
    if (stats.loadedRound > 0) stats.afterChargeBoost += loadedRoundBoost * stats.loadedRound;
    currentBulletShot = 0;
    for (const Template* released : weapon->spawnOnRecharge) ReleaseOnRecharge(*released);
    if (weapon->spawnDroneOnRecharge)
        Conjurer::instance->SpawnDrone(*weapon->spawnDroneOnRecharge, Position(), droneSeconds);
}

void Weapon::ReleaseOnRecharge(const Template& source) {
    if (weapon->spawnWithRotation) {
        SpawnWithRotation(source, false);
    } else {
        SpawnEffectOrPooled(source, shootingPoint->Position());
    }
}
