/*
 * Decides what a contact does, for damage from either side. The trigger and particle callbacks
 * first record the contact point in `customPosition`, then meet in Trigger, which deals with
 * blocks and bullets and asks CanHurt about the receiver. Resolve then weighs the hit, pushes,
 * applies the damage and runs the after-effects, with a Hit passed between the steps. `damage` is
 * the working value that these steps change, and `orDamage` the base that each contact starts
 * from.
 */
#include "weapons/damage/DamageDealer.h"

#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/terrain/BrickableBlock.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyVisualizer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "interface/SaveKeys.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "weapons/damage/HitReceiver.h"
#include "weapons/damage/Knockback.h"
#include "weapons/projectiles/Bullet.h"
#include "weapons/projectiles/CurvedMover.h"

namespace {

constexpr float leastAfterFalloff = 1;
constexpr float growthPerMeal = 1.25f;
constexpr float bladeGuardChance = 0.2f;

}  // namespace

void DamageDealer::Describe(Schema<DamageDealer>& schema) {
    schema.Field("isEnemy", &DamageDealer::isEnemy);
    schema.Field("isBoth", &DamageDealer::isBoth);
    schema.Field("isEnemyObject", &DamageDealer::isEnemyObject);
    // The authored name `damage` fills the base, not the working value.
    schema.Field("damage", &DamageDealer::orDamage);
    schema.Field("enemyCopy", &DamageDealer::enemyCopy);
    schema.Field("getEnemyFromRoot", &DamageDealer::getEnemyFromRoot);
    schema.Field("damageFalloff", &DamageDealer::damageFalloff);
    schema.Field("critChance", &DamageDealer::critChance);
    schema.Field("applyFlatDamageBoost", &DamageDealer::applyFlatDamageBoost);
    schema.Field("plagueFXVisualizer", &DamageDealer::plagueFXVisualizer);
    schema.Field("knockback", &DamageDealer::knockback);
    schema.Field("customKnockbackTimer", &DamageDealer::customKnockbackTimer);
    schema.Field("dotType", &DamageDealer::dotType);
    schema.Field("applyBleedingAoe", &DamageDealer::applyBleedingAoe);
    schema.Field("stunChance", &DamageDealer::stunChance);
    schema.Field("stunDuration", &DamageDealer::stunDuration);
    schema.Field("lifesteal", &DamageDealer::lifesteal);
    schema.Field("lifeStealIgnoreCooldown", &DamageDealer::lifeStealIgnoreCooldown);
    schema.Field("isViral", &DamageDealer::isViral);
    schema.Field("canSpawnClaws", &DamageDealer::canSpawnClaws);
    schema.Field("canShatter", &DamageDealer::canShatter);
    schema.Field("canMortar", &DamageDealer::canMortar);
    schema.Field("soulReaperChance", &DamageDealer::soulReaperChance);
    schema.Field("reduxCooldownOnHit", &DamageDealer::reduxCooldownOnHit);
    schema.Field("switchToMaskOnKill", &DamageDealer::switchToMaskOnKill);
    schema.Field("spawnOnTouch", &DamageDealer::spawnOnTouch);
    schema.Field("eatingCount", &DamageDealer::eatingCount);
    schema.Field("isMelee", &DamageDealer::isMelee);
    schema.Field("curvedMover", &DamageDealer::curvedMover);
    schema.Field("ps", &DamageDealer::ps);
    schema.Field("spawnOnParticleTriggerPosition", &DamageDealer::spawnOnParticleTriggerPosition);
    schema.Field("destroyParticleOnTouch", &DamageDealer::destroyParticleOnTouch);
}

void DamageDealer::OnCreate() {
    bullet = Get<Bullet>();
    if (getEnemyFromRoot) enemyCopy = Object().GetInParents<Enemy>();
    // Kept because `dotType` may change during a use; OnEnable puts this one back.
    dotTypeOriginal = dotType;
}

void DamageDealer::OnEnable() {
    SetDamageFalloff(damageFalloff);  // as authored, since the pool restores it
    SetDamage(bullet ? bullet->Damage() : orDamage);
    dotType = dotTypeOriginal;
    hasRolledPlague = false;
    canCollide = true;
    // Cleared at each enabling, so whoever spawns this must set its creator afterwards.
    createdBy = nullptr;
    if (EnemyVisualizer::instance) EnemyVisualizer::instance->ApplyVisualizer(*this);
}

void DamageDealer::SetDamageFalloff(float perSecond) {
    damageFalloff = perSecond;
    // Frame calls are asked for only while there is a falloff to apply.
    SetFrameCalls(perSecond != 0);
}

// It wears down `damage`, not the base, so a bullet that pierces starts from what its last hit came to.
void DamageDealer::OnFrame() {
    if (damageFalloff == 0 || isEnemy) return;
    // A falloff of 10 takes 0.2 off in a frame of 0.02 seconds, and damage never wears below 1.
    SetDamage(std::max(leastAfterFalloff, damage - damageFalloff * Time::Delta()));
}

void DamageDealer::OnTriggerBegin(Collider& other) {
    // Must come before Trigger, because the hit effect, the stomp test and the push all measure
    // from this point. With a particle system the point comes from the particle instead.
    if (!ps) customPosition = other.Bounds().ClosestPoint(Position());
    Trigger(other);
    // Trigger may have ended this object, in which case the bullet must not go on to touch
    // anything.
    if (bullet && IsRunning()) bullet->Touch(other);
}

void DamageDealer::OnParticleEntered(ParticleSystem& system, Particle& particle) {
    if (!ps) return;
    customPosition = system.WorldPosition(particle);
    for (Collider* other : Physics::OverlapPointAll(customPosition)) {
        // Triggers are handled whatever they belong to, but a solid collider counts only if it is
        // the player's.
        if (other->isTrigger) {
            Trigger(*other);
        } else if (other->Get<Player>()) {
            Log::Info("Colpito player");
            if (spawnOnParticleTriggerPosition) Instantiate(*spawnOnParticleTriggerPosition, customPosition);
            Trigger(*other);
        }
        // Applies to whatever collider the particle overlaps, even one that was passed over above.
        // The loop still finishes with the others at that point.
        if (destroyParticleOnTouch) particle.Kill();
    }
}

void DamageDealer::Trigger(Collider& other) {
    // Undoes what the last hit made of the working value, so bonuses do not pile up from one
    // contact to the next.
    damage = orDamage;
    if (!canCollide || !other.Object().IsActive()) return;
    HitReceiver* receiver = other.Get<HitReceiver>();
    // Blocks and bullets come before the receiver test, since they can matter without having a
    // receiver.
    if (auto* block = other.Get<BrickableBlock>()) BreakBlock(*block, receiver);
    if (auto* otherBullet = other.Get<Bullet>()) MeetBullet(*otherBullet);
    if (!receiver || !CanHurt(*receiver)) return;
    Hit hit{.receiver = *receiver, .enemy = receiver->enemyComponent.Get()};
    Resolve(hit);
}

// A block has nobody in it to hit, so a shot that would stop at a body stops at the block.
void DamageDealer::BreakBlock(BrickableBlock& block, const HitReceiver* receiver) {
    block.Die();
    if (!bullet) return;
    Enemy* enemy = receiver ? receiver->enemyComponent.Get() : nullptr;
    if (enemy && bullet->canPierce) bullet->OnHit(*enemy);
    if (bullet->dieOnImpact && bullet->piercingCount < 1) bullet->Die();
}

void DamageDealer::MeetBullet(Bullet& other) {
    if (eatingCount > 0 && other.damageDealer && other.damageDealer->isEnemy) {
        Eat();
        ReturnToPool(other.Object());
    } else if (isMelee && Preferences::GetInt(SaveKeys::bladeGuard) > 0 &&
               Random::Value() <= bladeGuardChance) {
        ReturnToPool(other.Object());
    }
}

// Damage and size both grow by a quarter: 10 becomes 12.5, then about 15.6 at the second meal.
// `eatingCount` is the number of meals left.
void DamageDealer::Eat() {
    SetDamage(damage * growthPerMeal);
    Object().SetLocalScale(Object().LocalScale() * growthPerMeal);
    --eatingCount;
}

// Hostile damage spares enemies unless `isBoth` is set. Friendly damage reaches enemies except the
// one that created it, and spares the player unless `isBoth` is set; a receiver that is neither
// can be hit by both sides.
bool DamageDealer::CanHurt(const HitReceiver& receiver) const {
    if (!receiver.IsAlive()) return false;
    const Enemy* enemy = receiver.enemyComponent.Get();
    if (isEnemy) return isBoth || !enemy;
    if (enemy) return &enemy->Object() != createdBy.Get();
    return isBoth || !receiver.playerComponent;
}

// True when the player's position is above the contact point on an enemy's object, as when landing
// on it.
bool DamageDealer::IsStomped(const HitReceiver& receiver) const {
    return isEnemyObject && receiver.playerComponent &&
           receiver.playerComponent->Position().y > customPosition.y;
}

void DamageDealer::Resolve(Hit& hit) {
    SpawnEffect(Spawnables::instance->hitFX, customPosition);
    damage = StartingDamage();
    if (IsFriendly()) {
        WeighPlayerHit(hit);
        ReapRewards();
    } else {
        WeighHostileHit();
    }
    // A stomp leaves here, after the effect has shown but before the push and the damage, so the
    // player is not hurt.
    if (IsStomped(hit.receiver)) return;
    Push(hit);
    // Comes before ApplyHit because it receives the hit by reference and the factor is read on the
    // next line.
    if (hit.enemy) WeighOpenings(hit);
    hit.receiver.ApplyHit(hit.factor * damage, hit.isCrit);
    for (const Template* source : spawnOnTouch) Instantiate(*source, Position());
    if (hit.enemy) AfterEnemyHit(hit);
    // Left until after the damage and its effects, since it can end the bullet.
    if (bullet) FinishBullet(hit);
    if (curvedMover) curvedMover->Die();
}

void DamageDealer::Push(const Hit& hit) const {
    const Vec2 direction = (hit.receiver.Position() - customPosition).Normalized();
    if (auto* pushed = hit.receiver.Get<Knockback>(); pushed && knockback > 0) {
        pushed->ApplyKnockback(direction, static_cast<float>(knockback), customKnockbackTimer);
    }
    // Set even when there is no knockback, or no Knockback component to take it.
    if (hit.enemy) hit.enemy->hitDirection = direction;
}

void DamageDealer::FinishBullet(const Hit& hit) {
    if (hit.enemy && bullet->canPierce) {
        bullet->OnHit(*hit.enemy);
        if (canShatter) bullet->Shatter();
        ShedHearts();
        if (canMortar) bullet->Mortar();
    }
    // Rolled for each hit that gets this far, whether or not it struck an enemy. A chance of 0
    // never passes, as the comparison is strict.
    if (Random::Value() < soulReaperChance) SpawnPooled(*Spawnables::instance->soulReaperSoul, Position());
    // A bullet with a piercing count of 1 or more flies on, as does one that does not die on
    // impact.
    if (bullet->dieOnImpact && bullet->piercingCount < 1) bullet->Die();
}
