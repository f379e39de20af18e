// What a bullet does when it meets the ground or an enemy.

#include "core/GameLayers.h"
#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/unlocks/AchievementHandler.h"
#include "enemies/Enemy.h"
#include "enemies/ProceduralCorpse.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "items/drops/DropBehaviour.h"
#include "player/MaskNames.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "weapons/beams/LaserBeam.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/projectiles/Bullet.h"

namespace {

// The streak is shared by all bullets through Stats, and CountMiss sets it back to 0. It is not
// reset here, so the 25th hit in a row and each one after it ask for the unlock.
void CountHit() {
    constexpr int owlStreak = 25;
    if (++Stats::instance->landedShots < owlStreak) return;
    AchievementHandler& achievements = *AchievementHandler::instance;
    achievements.CallAchievemetnUnlock(achievements.owl);
}

}  // namespace

// An enemy's shot that runs out or meets a wall is no miss of the player's.
void Bullet::CountMiss() const {
    if (!IsEnemys()) Stats::instance->landedShots = 0;
}

// With a dealer, OnHit and Touch are called from there; going on here as well would handle the
// contact twice. Without one, the same order is kept: the hit first, the touch last.
void Bullet::OnTriggerBegin(Collider& other) {
    if (damageDealer) return;  // it passes the contact on
    if (auto* enemy = other.Get<Enemy>()) OnHit(*enemy);
    Touch(other);
}

void Bullet::Touch(Collider& other) {
    // OnHit may already have ended the bullet during this same contact, hence the check that it is
    // still active.
    if (!Object().IsActive() || other.Object().tag != Tags::ground || laser) return;
    // Bounces are spent before dieOnImpact is looked at, so with bouncies at 2 the bullet survives
    // two bounces and ends on a later touch of the ground.
    if (bouncies > 0) return Bounce(other.ClosestPoint(Position()));
    if (!dieOnImpact) return;
    CountMiss();
    Die();
}

// lastHit is set first because PlaceOfHit reads it for lasers. Pierce comes after the explosion,
// as it may end the bullet, and after Bounce, whose flag Die looks at.
void Bullet::OnHit(Enemy& enemy) {
    life.lastHit = enemy.Position();
    RestoreAmmo();
    ShedBone();
    if (bouncies > 0 && !laser) Bounce(enemy.Position());
    if (canExplode) SpawnEffect(Spawnables::instance->explosionDynamic, PlaceOfHit());
    if (piercingCount > 0 && !laser) Start(Pierce());
    CountHit();
}

Vec2 Bullet::PlaceOfHit() const {
    return laser ? life.lastHit : Position();
}

// Each AmmoRestore entry rolls by itself, so two of them give a chance of about 44% to get at
// least one energy back, and can give two.
void Bullet::RestoreAmmo() const {
    constexpr float chance = 0.25f;
    for (const Properties property : bulletProperties) {
        if (property == Properties::AmmoRestore && Random::Value() <= chance) ++Player::instance->energy;
    }
}

/// The vulture's hits knock loose something to eat.
void Bullet::ShedBone() const {
    constexpr float chance = 0.07f;
    constexpr float force = 2;
    if (Player::instance->character->maskName != MaskNames::vulture || Random::Value() > chance) return;
    SpawnEffect(Spawnables::instance->dust, Position());
    const Vec2 scale = Random::Value() <= 0.5f ? Object().LocalScale() * Vec2{-1, 1} : Vec2{1, 1};
    ProceduralCorpse::Leave(*GameManager::instance->boneSpike, Position(), scale,
                            force * Random::InsideUnitCircle());
}

// Mirrors the flight about the line from the contact point to the bullet. Flying at (6, -8) onto a
// floor right below, it leaves along (0.6, 0.8) at speed 8. A contact during the 0.1 seconds of a
// running bounce is ignored and costs no bounce.
void Bullet::Bounce(Vec2 from) {
    constexpr float speedKept = 0.8f;
    if (life.bouncing) return;
    --bouncies;
    const Vec2 direction = Reflect(velocity.Normalized(), (Position() - from).Normalized());
    speed = velocity.Length() * speedKept;
    velocity = direction * speed;
    // Steer builds each step from the facing, so without this turn the new direction would be lost
    // on the next step.
    TurnTo(direction);
    Start(RecoverFromBounce());
}

// homingPauses is a count because recoveries can overlap. With bounces at 0 and 0.15 seconds, the
// first recovery ends at 0.3, but homing stays off until the second ends at 0.45.
Sequence Bullet::RecoverFromBounce() {
    constexpr float bounceSeconds = 0.1f;
    constexpr float dazedSeconds = 0.2f;
    ++life.homingPauses;
    life.bouncing = true;
    co_await Seconds(bounceSeconds);
    life.bouncing = false;
    life.bounced = true;
    co_await Seconds(dazedSeconds);
    --life.homingPauses;
}

// The collider is off while the bullet passes through the enemy, so that it does not touch it
// again. With piercingCount 2, the first hit leaves 1 and the bullet flies on; the second leaves 0
// and ends it.
Sequence Bullet::Pierce() {
    constexpr float passingSeconds = 0.1f;
    canPierce = false;
    const Ref<Collider> collider = Get<Collider>();
    if (collider) collider->SetEnabled(false);
    if (--piercingCount <= 0) Die();
    // One that is still here was spared by a bounce, and must be able to touch things again.
    co_await Seconds(passingSeconds);
    if (collider) collider->SetEnabled(true);
    canPierce = true;
}

void Bullet::Shatter() {
    constexpr float splinterSpeed = 12;
    for (const float turn : {90.0f, -90.0f}) {
        SceneObject& object =
            SpawnPooled(*Spawnables::instance->splitterBullet, PlaceOfHit(), Object().Rotation() + turn);
        Bullet& splinter = *object.Get<Bullet>();
        // Launch replaces the speed that the splinter took from its template when it was enabled.
        splinter.Launch(splinterSpeed);
        splinter.bouncies = bouncies;
        splinter.canPierce = canPierce;
        splinter.piercingCount = piercingCount;
        // Keeps splinters from shattering in turn, which would otherwise go on from hit to hit.
        if (splinter.damageDealer) splinter.damageDealer->canShatter = false;
    }
}

void Bullet::SpawnHeart() const {
    DropBehaviour::SpawnHeart(Position());
}

// The shell starts from the dealer's base damage plus 2, so 5 becomes 7. The bullet must have a
// dealer.
void Bullet::Mortar() {
    constexpr float extraDamage = 2;
    SceneObject* shell = SpawnEffect(Spawnables::instance->mortarBullet, PlaceOfHit());
    if (auto* dealer = shell->Get<DamageDealer>())
        dealer->SetDamage(damageDealer->BaseDamage() + extraDamage);
}
