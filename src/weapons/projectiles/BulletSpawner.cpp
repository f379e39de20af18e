/*
 * Fires volleys of pooled bullets on a timer and overwrites their template values with its own. A
 * pattern starts when the spawner is taken from the pool, on its first frame if that has not
 * happened, or on request through CustomShoot. Each volley aims once, then spawns its bullets one
 * by one while the angle and the template index move on. Both carry over between volleys, which is
 * what turns a repeated fan into a spiral.
 */
#include "weapons/projectiles/BulletSpawner.h"

#include "core/Spawn.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/scene/Template.h"
#include "player/allies/Decoy.h"
#include "weapons/Sight.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/projectiles/Bullet.h"

void BulletSpawner::Describe(Schema<BulletSpawner>& schema) {
    schema.Field("bulletTemplates", &BulletSpawner::bulletTemplates).Required();
    schema.Field("useCustomSpawn", &BulletSpawner::useCustomSpawn);
    schema.Field("destroyAfterEndedSpawns", &BulletSpawner::destroyAfterEndedSpawns);
    schema.Field("isEnemy", &BulletSpawner::isEnemy);
    schema.Field("damage", &BulletSpawner::damage);
    schema.Field("speed", &BulletSpawner::speed);
    schema.Field("speedError", &BulletSpawner::speedError);
    schema.Field("speedDecay", &BulletSpawner::speedDecay);
    schema.Field("maxSlowDownAndRestart", &BulletSpawner::maxSlowDownAndRestart);
    schema.Field("restartSpeed", &BulletSpawner::restartSpeed);
    schema.Field("restartSpeedDecay", &BulletSpawner::restartSpeedDecay);
    schema.Field("lifeTime", &BulletSpawner::lifeTime);
    schema.Field("lookAtPlayer", &BulletSpawner::lookAtPlayer);
    schema.Field("findeNearestEnemy", &BulletSpawner::findeNearestEnemy);
    schema.Field("aimSpread", &BulletSpawner::aimSpread);
    schema.Field("startingAngle", &BulletSpawner::startingAngle);
    schema.Field("addAngle", &BulletSpawner::addAngle);
    schema.Field("bulletsToShoot", &BulletSpawner::bulletsToShoot);
    schema.Field("repeatShot", &BulletSpawner::repeatShot);
    schema.Field("repeatTimer", &BulletSpawner::repeatTimer);
    schema.Field("firstSpawnWaitTimer", &BulletSpawner::firstSpawnWaitTimer);
    schema.Method("CustomShoot", &BulletSpawner::CustomShoot);
}

void BulletSpawner::OnObjectSpawn() {
    hasBegun = true;
    currentBulletSpawn = 0;
    // A pattern left from the previous use must not fire into this one. It is stopped before
    // CustomShoot replaces the handle.
    spawnSequence.Stop();
    if (!useCustomSpawn) CustomShoot();
}

// Covers a spawner that did not come through OnObjectSpawn; hasBegun keeps one that did from
// firing its pattern twice.
void BulletSpawner::OnFirstFrame() {
    if (!hasBegun) OnObjectSpawn();
}

// Neither reference is a schema field, so a reused spawner would otherwise keep the owner and
// target of its last use.
void BulletSpawner::OnDisable() {
    createdBy = nullptr;
    infatuetedTarget = nullptr;
}

void BulletSpawner::CustomShoot() {
    hasBegun = true;
    spawnSequence = Start(FirePattern());
}

Sequence BulletSpawner::FirePattern() {
    co_await Seconds(firstSpawnWaitTimer);
    // Set once a pattern, not once a volley: with startingAngle 0, addAngle 10 and three bullets,
    // the first volley covers 0, 10 and 20, the next 30, 40 and 50.
    currentAngle = startingAngle;
    FireVolley();
    for (int i = 0; i < repeatShot; ++i) {
        co_await Seconds(repeatTimer);
        FireVolley();
    }
    if (destroyAfterEndedSpawns && !useCustomSpawn) ReturnToPool(Object());
}

void BulletSpawner::FireVolley() {
    const float aim = AimAngle();
    for (int i = 0; i < bulletsToShoot; ++i) {
        const float angle = aim + Random::Range(-aimSpread, aimSpread) + currentAngle;
        currentAngle += addAngle;
        // The index runs on across volleys, so two templates and three bullets give A, B, A and
        // then B, A, B. The list must not be empty, as its size is the divisor.
        const Template& source = *bulletTemplates[currentBulletSpawn++ % bulletTemplates.size()];
        if (auto* bullet = SpawnPooled(source, Position(), angle).Get<Bullet>()) Fill(*bullet);
    }
}

// An enemy in sight wins over the player's side when both flags are set; if none is found, the
// earlier choice stands.
float BulletSpawner::AimAngle() const {
    const SceneObject* target = nullptr;
    if (lookAtPlayer) target = infatuetedTarget ? infatuetedTarget.Get() : Decoy::OrPlayer();
    if (findeNearestEnemy) {
        if (const Enemy* enemy = NearestEnemyInSight(Position(), Untargettable::Include))
            target = &enemy->Object();
    }
    return target ? (target->Position() - Position()).Angle() : Object().Rotation();
}

// Runs after the bullet has been enabled with its template's values, so speed and damage go
// through Launch and SetDamage, which also update initialSpeed, the velocity and the dealer. A
// speed of 10 with an error of 2 gives 8 to 12.
void BulletSpawner::Fill(Bullet& bullet) const {
    bullet.lifetime = lifeTime;
    bullet.speedDecay = speedDecay;
    bullet.maxSlowDownAndRestart = maxSlowDownAndRestart;
    bullet.restartSpeed = restartSpeed;
    bullet.restartSpeedDecay = restartSpeedDecay;
    bullet.Launch(speed + Random::Range(-speedError, speedError));
    bullet.SetDamage(damage);
    if (DamageDealer* dealer = bullet.damageDealer.Get()) {
        dealer->createdBy = createdBy;
        dealer->isEnemy = isEnemy;
    }
}
