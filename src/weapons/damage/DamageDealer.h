#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "weapons/damage/DotDamage.h"

class BrickableBlock;
class Bullet;
class CurvedMover;
class Enemy;
class HitReceiver;
class SpriteRenderer;
class Template;
struct PlayerSO;

/// Resolves the hits of whatever carries it: who is hurt, by how much, and what follows.
class DamageDealer final : public Component, public ParticleTriggerListener {
public:
    using DotType = DotDamage::DotType;

    // Whom it hurts: enemies, unless one of the first two is set
    bool isEnemy = false;
    bool isBoth = false;
    bool isEnemyObject = false;  // an enemy's body, which is safe to land on
    bool canCollide = true;
    Ref<SceneObject> createdBy;  // the enemy that fired it, which it never hurts

    // How hard
    Ref<Enemy> enemyCopy;  // its record then gives the damage
    bool getEnemyFromRoot = false;
    float critChance = 0;  // on top of the run's
    bool applyFlatDamageBoost = false;
    Ref<SpriteRenderer> plagueFXVisualizer;  // with one, it is weaker while the player is plagued
    int knockback = 0;
    float customKnockbackTimer = 0;  // seconds; 0 leaves it to the target

    // What a hit on an enemy brings with it
    std::vector<DotType> dotType;
    bool applyBleedingAoe = false;
    float stunChance = 0;
    float stunDuration = 0.1f;
    float lifesteal = 0;  // a chance
    bool lifeStealIgnoreCooldown = false;
    bool isViral = false;  // a charged shot
    bool canSpawnClaws = true;
    bool canShatter = false;
    bool canMortar = false;
    float soulReaperChance = 0;
    float reduxCooldownOnHit = 1;  // what lies above 1 is seconds off the ability's cooldown
    const PlayerSO* switchToMaskOnKill = nullptr;
    std::vector<const Template*> spawnOnTouch;

    // Against bullets
    int eatingCount = 0;  // how many more it can swallow
    bool isMelee = false;

    Ref<Bullet> bullet;  // its own, if it has one
    Ref<CurvedMover> curvedMover;
    Vec2 customPosition;  // the point of contact

    // When particles do the hitting
    Ref<ParticleSystem> ps;
    const Template* spawnOnParticleTriggerPosition = nullptr;
    bool destroyParticleOnTouch = false;

    static void Describe(Schema<DamageDealer>& schema);

    /// Sets the damage that its hits start from.
    void SetDamage(float value) { damage = orDamage = value; }
    float BaseDamage() const { return orDamage; }
    /// Damage that it loses a second. Only a dealer with some is called each frame.
    void SetDamageFalloff(float perSecond);
    /// What its last hit came to, or the base before any.
    float Damage() const { return damage; }

    /// Resolves one hit at `customPosition`.
    void Trigger(Collider& other);
    /// Grows by a bullet that it has swallowed.
    void Eat();

    void OnParticleEntered(ParticleSystem& system, Particle& particle) override;

private:
    /// One contact with something that can be hurt.
    struct Hit {
        HitReceiver& receiver;
        Enemy* enemy;  // the receiver's, if it is an enemy's
        bool isCrit = false;
        float factor = 1;  // counts for the health taken, but not for the effects that follow
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;

    // DamageDealer.cpp
    /// On the player's side alone, and so helped by the run's items.
    bool IsFriendly() const { return !isEnemy && !isBoth; }
    void BreakBlock(BrickableBlock& block, const HitReceiver* receiver);
    void MeetBullet(Bullet& other);
    bool CanHurt(const HitReceiver& receiver) const;
    bool IsStomped(const HitReceiver& receiver) const;
    void Resolve(Hit& hit);
    void Push(const Hit& hit) const;
    void FinishBullet(const Hit& hit);

    // DamageDealerAmount.cpp
    float StartingDamage() const;
    void WeighPlayerHit(Hit& hit);
    bool RollCrit(const Enemy* enemy) const;
    void WeighAilments(Hit& hit);
    float PlagueFactor() const;
    void WeighHostileHit();
    void WeighOpenings(Hit& hit);

    // DamageDealerEffects.cpp
    void ReapRewards() const;
    void AfterEnemyHit(const Hit& hit);
    void ShedHearts() const;
    void StealLife() const;
    void Stun(Enemy& enemy) const;
    void Claw(const Enemy& enemy) const;
    void Execute(const Enemy& enemy) const;
    void FeedAbility() const;
    void Devour(const Enemy& enemy) const;

    // DamageDealerStatus.cpp
    void RollPlague();
    void InflictAll(const Hit& hit);
    void Inflict(DotType type, const Hit& hit) const;
    void ApplyBleedingAoe(Vec2 centre, float radius) const;
    void Lacerate(Enemy& enemy) const;

    float damage = 0;
    float orDamage = 0;       // content calls this `damage`
    float damageFalloff = 0;  // a second
    bool hasRolledPlague = false;
    std::vector<DotType>
        dotTypeOriginal;  // hits change the list, and not every dealer is a pool's to restore
};
