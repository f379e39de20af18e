// How a bullet moves, steers and runs out.

#include "core/GameLayers.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/TickSystem.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "player/abilities/CurrentZone.h"
#include "player/allies/Decoy.h"
#include "weapons/Sight.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/projectiles/Bullet.h"

namespace {

constexpr float stepSeconds = TickSystem::tickTimerBULLET;
constexpr float stoppedShare = 0.05f;  // of the speed it set off with
constexpr float slowShare = 0.1f;
constexpr float backwards = -0.1f;  // the speed below which the picture is flipped
constexpr float targetSearchInterval = 0.1f;

}  // namespace

// Thousands may be flying, so one that flies straight leaves its dealer and its graphic out of the cache.
void Bullet::Tick() {
    if (Time::Now() < life.heldUntil) return;
    const Vec2 from = Position();
    const bool wasBackwards = speed < backwards;
    RedirectWhenDue();
    Vec2 position = from;
    for (int step = 0; step < life.stepsPerTick; ++step) {
        if (!Age()) return End(position);
        if (increaseSizeTimerMax > 0) Grow();
        if (useRbSpeed) position += Steer() * stepSeconds;
    }
    if ((speed < backwards || wasBackwards) && graphic) graphic->flipX = speed < backwards;
    if (useRbSpeed) MoveWithoutSkipping(from, position);
}

/// False once it has run out of speed or of time.
bool Bullet::Age() {
    lifetime -= stepSeconds;
    speed -= stepSeconds * speedDecay;
    if (capSpeed) speed = std::max(speed, 0.0f);
    if (affectedBySpeed && maxSlowDownAndRestart <= 0 &&
        std::abs(speed) <= stoppedShare * std::abs(initialSpeed))
        return false;
    if (lifetime > 0) return true;
    CountMiss();
    return false;
}

void Bullet::End(Vec2 position) {
    Object().SetPosition(position);
    Die();
}

void Bullet::Grow() {
    constexpr Vec2 growth{0.15f, 0.15f};
    constexpr float damageFactor = 1.1f;
    constexpr float speedFactor = 0.8f;
    life.sinceGrowth += stepSeconds;
    if (life.sinceGrowth < increaseSizeTimerMax) return;
    life.sinceGrowth = 0;
    Object().SetLocalScale(Object().LocalScale() + growth);
    if (damageDealer) SetDamage(damageDealer->BaseDamage() * damageFactor);
    speed *= speedFactor;
    SpawnEffect(Spawnables::instance->dust, Position());
}

/// The velocity of this step. Each is built from the facing, so whatever turns the bullet bends its path.
Vec2 Bullet::Steer() {
    constexpr float leastSpeedSquared = 0.001f;  // to have a direction
    if (maxSlowDownAndRestart > 0) RestartIfSlow();
    const Vec2 straight = Object().Right() * speed;
    velocity = straight;
    if (useGravity) velocity.y -= stepSeconds * gravityForce;
    if (insideCurrent) velocity += insideCurrent->Direction() * insideCurrent->forceStrength * stepSeconds;
    if (canHome) Home();
    if (useWave) Weave();
    if (velocity != straight && graphic && velocity.LengthSquared() > leastSpeedSquared)
        Object().SetRotation((speed < 0 ? -velocity : velocity).Angle());
    return velocity;
}

void Bullet::RestartIfSlow() {
    if (std::abs(speed) > slowShare * std::abs(initialSpeed)) return;
    speed = speed < 0 ? -restartSpeed : restartSpeed;
    initialSpeed = restartSpeed;
    speedDecay = restartSpeedDecay;
    --maxSlowDownAndRestart;
}

void Bullet::Home() {
    if (homingTime <= 0 || life.homingPauses > 0 || IsEnemys()) return;
    if (Time::Now() >= life.nextTargetSearch) FindTarget();
    if (!life.nearestEnemy) return;
    const Vec2 towards = (life.nearestEnemy->Position() - Position()).Normalized();
    velocity =
        Lerp(velocity.Normalized(), towards, stepSeconds * homingStrength).Normalized() * std::abs(speed);
    homingTime -= stepSeconds;
}

void Bullet::FindTarget() {
    life.nearestEnemy = NearestEnemyInSight(Position(), Untargettable::Include);
    life.nextTargetSearch = Time::Now() + targetSearchInterval;
}

void Bullet::Weave() {
    if (velocity == Vec2{}) return;
    life.wavePhase += stepSeconds * waveFrequency;
    velocity += velocity.Normalized().Perpendicular() * (std::sin(life.wavePhase) * waveAmplitude);
}

/// Contacts are only looked for at physics steps. A bullet that could cross a ledge or a small enemy
/// between two of them looks ahead, and waits on the first thing in its way until the next step has seen it.
void Bullet::MoveWithoutSkipping(Vec2 from, Vec2 to) {
    constexpr float thinnestTarget = 0.5f;
    constexpr float bite = 0.01f;    // how far into the obstacle it stops
    constexpr float slack = 0.001f;  // seconds, so that rounding costs no frame
    const Vec2 stride = to - from;
    const float ticksPerPhysicsStep = std::ceil((Time::FixedStep() - slack) / Time::Delta());
    if ((stride * ticksPerPhysicsStep).LengthSquared() > thinnestTarget * thinnestTarget) {
        const LayerMask obstacles{Layers::ground, IsEnemys() ? Layers::player : Layers::enemy};
        if (const auto hit = Physics::Raycast(from, stride, stride.Length(), obstacles, obstacles)) {
            to = hit->point + stride.Normalized() * bite;
            life.heldUntil = Time::Now() + Time::FixedStep() - slack;
        }
    }
    Object().SetPosition(to);
}

// Most bullets never turn, so they are told apart before the time of their last turn is read.
void Bullet::RedirectWhenDue() {
    constexpr float autoRedirectDelay = 0.5f;
    constexpr float chancePerPoint = 0.2f;
    const float points = Stats::instance->autoRedirectChance;
    const bool mayTurnByItself = points > 0 && !life.redirected;
    if (!mayTurnByItself && customRedirectCount <= 0) return;
    const double sinceRedirect = Time::Now() - life.lastRedirect;
    if (mayTurnByItself && sinceRedirect >= autoRedirectDelay && !IsEnemys()) {
        life.redirected = true;
        if (Random::Value() <= points * chancePerPoint) RedirectBullet();
    }
    if (customRedirectCount <= 0 || sinceRedirect < customRedirectTimerDelayMaxTime) return;
    if (IsEnemys()) {
        RedirectBullet();
        speed = customSpeedOnRedirect;
        speedDecay = customDecaySpeedOnRedirect;
    }
    life.lastRedirect = Time::Now();
    --customRedirectCount;
}

void Bullet::RedirectBullet() {
    if (!IsEnemys()) FindTarget();
    const SceneObject* target = life.nearestEnemy ? &life.nearestEnemy->Object() : nullptr;
    if (IsEnemys()) target = Decoy::OrPlayer();
    if (!target) return;
    const Vec2 direction = (target->Position() - Position()).Normalized();
    velocity = direction * std::abs(speed);
    TurnTo(direction);
}

void Bullet::TurnTo(Vec2 direction) {
    Object().SetRotation(direction.Angle());
    if (graphic) graphic->Object().SetRotation(Object().Rotation());
}
