#pragma once

#include "engine/scene/Component.h"
#include "weapons/gun/ChargedShot.h"
#include "weapons/gun/WeaponBoosts.h"
#include "weapons/projectiles/Bullet.h"

class Animator;
class ParticleSystem;
class SpriteRenderer;
class Template;
struct ChargedVariant;
struct WeaponSO;

/// The player's gun, which fires by itself at the nearest enemy in sight. Its object is the pivot it turns
/// on.
class Weapon final : public Component, public WeaponBoosts, public ChargedShot {
public:
    static inline Ref<Weapon> instance;

    const WeaponSO* weapon = nullptr;          // in hand
    const WeaponSO* originalWeapon = nullptr;  // chosen for the run

    Ref<SceneObject> shootingRotator;  // holds all that shows, and keeps it the right way up
    Ref<SceneObject> shootingPoint;
    Ref<SpriteRenderer> weaponSprite;
    Ref<Animator> recoil;
    Ref<ParticleSystem> laserChargeFX;

    bool canShoot = true;
    bool shooting = false;            // this frame
    bool shootButtonPressed = false;  // the on-screen button, which firing does not wait for
    Ref<SceneObject> nearestEnemy;    // the target, in range or not
    float timeSinceLastShot = 0;      // runs faster with every boost of the fire rate
    int currentBulletShot = 0;        // the round of the magazine
    bool meleeShot = false;           // the side a blade swings from
    float sterileBladeMultiplier = 1;
    float abilityCooldown = 0;  // seconds left

    // Bullet upgrades
    std::vector<const ItemSO*> appliedBullets;
    std::vector<Bullet::Properties> appliedProperties;
    int occupiedSlots = 0;
    int maxSlots = 0;
    int maxSlotsBoost = 0;

    static void Describe(Schema<Weapon>& schema);

    /// How near a target must be for it to fire.
    float Range() const;
    bool IsTargetInRange() const;
    /// Fires one volley, backwards if mirrored, and spends nothing.
    void ShotBullet(bool mirrored);
    /// A pooled object at the muzzle, aimed along the gun; a fixed spread is none.
    SceneObject& SpawnWithRotation(const Template& source, bool useFixedSpread);
    /// Fills the magazine at once; `RechargerHelper` is what takes time over it.
    void Recharge();
    /// Adds or takes off one record's boosts. `addToList` is false for the lower tiers that come with it.
    void ApplyBulletsBoost(const ItemSO& bulletItem, bool add, bool addToList);
    /// Back to the gun chosen for the run, without its upgrades. The magazine stays as it is.
    void ResetProjectileStatsToDefault();

    // The charged shot: its button's press aims, and its release fires

    /// Counts a hit of the player's towards the next one.
    void ChargeByHit(float damage);
    void EnableAim(bool aiming);
    void DisableAiming();
    void ShootViralShot();

    // The record's ability, and its changes to the player

    static constexpr float lifeLeechHealth = 12;  // that the leech's ability drains over its spell

    void UseWeaponAbility();
    bool IsOnCooldownAbility() const { return abilityCooldown > 0; }
    /// For whoever is about to set the stats anew: takes the gun's changes off, and stops its abilities.
    void WithdrawFromStats();
    /// Makes the on-equip changes those of the record in hand. Harmless to repeat.
    void FollowWeaponChange();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    // Weapon.cpp
    void BuildRounds() const;
    void ChargeSterileBlade();
    float FirerateFactor() const;
    void ChargeShot();
    void Aim();
    void TurnToAim();
    void ShowCharge() const;
    bool IsReadyToFire() const;
    void ReleaseOnRecharge(const Template& source);

    // WeaponVolley.cpp
    Sequence ShotEnum();
    bool CanPullTrigger();
    bool PayForPull() const;
    void Kick();
    float RandomSpread() const;
    const Template& NextBullet();

    // WeaponUpgrades.cpp
    void BoostRepeatSpeed(const ItemSO& upgrade, bool add);
    void ListUpgrade(const ItemSO& upgrade, bool add);

    // WeaponChargedShot.cpp
    void FillChargedShot();
    bool CanShootViral() const;
    void SetAiming(bool aiming);
    Sequence FireChargedVolleys();
    void FireChargedVolley(const ChargedVariant& variant);

    // WeaponAbility.cpp
    void ReadAbilityKey();
    void SwitchForm();
    void StartLifeLeech();
    void ResetAllSequences();
    void CoolAbility();
    void OnWeaponSwitchIn();
    void OnWeaponSwitchOut();

    std::vector<const ItemSO*> repeatSpeedGivers;
    float aimAngle = 0;
    size_t orderShot = 0;              // into the record's `bulletsToShoot` and `damages`
    size_t currentShootingBullet = 0;  // into its `bullet`
    bool shotingSecondBullet = false;
    SequenceHandle triggerPull;
    SequenceHandle chargedVolleys;
    std::vector<SequenceHandle> startedSequences;  // by abilities
    const WeaponSO* lastWeapon = nullptr;          // whose on-equip changes are on
};
