/*
 * Sets a projectile up each time it is enabled, gives it its looks and damage, and handles its
 * end. Components are looked up once on creation; enabling then clears the per-life state, hands
 * the damage to the dealer and subscribes the flight tick, which drives the bullet until it is
 * disabled. Flight, hits and timed spawning all finish through Die, which leaves the death effects
 * behind once a life and then discards the object, unless a first bounce is still under way.
 */
#include "weapons/projectiles/Bullet.h"

#include "core/Spawn.h"
#include "core/TickSystem.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "weapons/beams/LaserBeam.h"
#include "weapons/damage/DamageDealer.h"

void Bullet::Describe(Schema<Bullet>& schema) {
    schema.Field("damage", &Bullet::damage);
    schema.Field("speed", &Bullet::speed);
    schema.Field("initialSpeed", &Bullet::initialSpeed);
    schema.Field("speedDecay", &Bullet::speedDecay);
    schema.Field("useRbSpeed", &Bullet::useRbSpeed);
    schema.Field("capSpeed", &Bullet::capSpeed);
    schema.Field("affectedBySpeed", &Bullet::affectedBySpeed);
    schema.Field("maxSlowDownAndRestart", &Bullet::maxSlowDownAndRestart);
    schema.Field("restartSpeed", &Bullet::restartSpeed);
    schema.Field("restartSpeedDecay", &Bullet::restartSpeedDecay);
    schema.Field("useGravity", &Bullet::useGravity);
    schema.Field("gravityForce", &Bullet::gravityForce);
    schema.Field("useWave", &Bullet::useWave);
    schema.Field("waveFrequency", &Bullet::waveFrequency);
    schema.Field("waveAmplitude", &Bullet::waveAmplitude);
    schema.Field("lifetime", &Bullet::lifetime);
    schema.Field("customRedirectCount", &Bullet::customRedirectCount);
    schema.Field("customRedirectTimerDelayMaxTime", &Bullet::customRedirectTimerDelayMaxTime);
    schema.Field("customSpeedOnRedirect", &Bullet::customSpeedOnRedirect);
    schema.Field("customDecaySpeedOnRedirect", &Bullet::customDecaySpeedOnRedirect);
    schema.Field("canHome", &Bullet::canHome);
    schema.Field("homingStrength", &Bullet::homingStrength);
    schema.Field("homingTime", &Bullet::homingTime);
    schema.Field("damageFalloff", &Bullet::damageFalloff);
    schema.Field("dieOnImpact", &Bullet::dieOnImpact);
    schema.Field("bouncies", &Bullet::bouncies);
    schema.Field("piercingCount", &Bullet::piercingCount);
    schema.Field("canExplode", &Bullet::canExplode);
    schema.Field("bulletProperties", &Bullet::bulletProperties);
    schema.Field("muzzle", &Bullet::muzzle);
    schema.Field("spawnOnDeath", &Bullet::spawnOnDeath);
    schema.Field("spawnOnDeathList", &Bullet::spawnOnDeathList);
    schema.Field("meleeEndingAnimation", &Bullet::meleeEndingAnimation);
    schema.Field("keepSpawning", &Bullet::keepSpawning);
    schema.Field("spawnRadius", &Bullet::spawnRadius);
    schema.Field("spawnTimer", &Bullet::spawnTimer);
    schema.Field("maxSpawn", &Bullet::maxSpawn);
    schema.Field("destroyAfterSpawning", &Bullet::destroyAfterSpawning);
    schema.Field("increaseSizeTimerMax", &Bullet::increaseSizeTimerMax);
    schema.Field("graphic", &Bullet::graphic);
    schema.Field("startingAnimation", &Bullet::startingAnimation);
    schema.Field("randomStartingAnimation", &Bullet::randomStartingAnimation);
    schema.Field("ultraRandomAnimation", &Bullet::ultraRandomAnimation);
    schema.Field("animRandomRangeSpeed", &Bullet::animRandomRangeSpeed);
    schema.Method("Die", &Bullet::Die);
    // An unset clip passes, so a bullet without an Animator is valid as long as it names no clip.
    schema.Check([](const Bullet& bullet, Problems& problems) {
        const Animator* animator = bullet.graphic ? bullet.graphic->Get<Animator>() : nullptr;
        const auto check = [&](const Clip* clip) {
            if (!clip) return;
            if (!animator) return problems.Add("a bullet with clips needs an Animator on its graphic");
            animator->CheckClip(clip, problems);
        };
        check(bullet.startingAnimation);
        check(bullet.randomStartingAnimation);
        std::ranges::for_each(bullet.ultraRandomAnimation, check);
    });
}

void Bullet::OnCreate() {
    damageDealer = Get<DamageDealer>();
    laser = Get<LaserBeam>();
}

// Starts each life from scratch, since a pooled object is enabled again and again. Clearing `life`
// puts stepsPerTick back to 1, so OnObjectSpawn has to come later for its 2 to last.
void Bullet::OnEnable() {
    life = {};
    life.lastRedirect = Time::Now();
    // canPierce and insideCurrent are not in the schema, so the pool does not restore them.
    // Without this, a bullet that ended while piercing could start its next life with canPierce
    // still false.
    canPierce = true;
    insideCurrent = nullptr;
    velocity = Object().Right() * speed;
    SetDamage(damage);
    SetDamageFalloff(damageFalloff);
    SpawnEffect(muzzle, Position(), Object().Rotation());
    StartAnimation();
    // With nothing to spawn, the sequence still serves as a fuse: spawnTimer 1.5 and maxSpawn 0
    // end the bullet after 1.5 seconds.
    if (!keepSpawning.empty() || destroyAfterSpawning) Start(KeepSpawning());
    TickSystem::OnTickActionBullet.Subscribe<&Bullet::Tick>(*this, tick);
}

// A bullet without a dealer counts as the player's.
bool Bullet::IsEnemys() const {
    return damageDealer && damageDealer->isEnemy;
}

void Bullet::SetDamage(float value) {
    damage = value;
    if (damageDealer) damageDealer->SetDamage(value);
}

// Zero is kept here but not handed on, so a dealer with a falloff of its own keeps it.
void Bullet::SetDamageFalloff(float perSecond) {
    damageFalloff = perSecond;
    if (perSecond != 0 && damageDealer) damageDealer->SetDamageFalloff(perSecond);
}

// initialSpeed changes along with speed because the stopping and restarting checks measure against
// it: launched at 20, a bullet with affectedBySpeed and no restarts left ends once its speed is
// within 1 of zero.
void Bullet::Launch(float newSpeed) {
    speed = initialSpeed = newSpeed;
    velocity = Object().Right() * speed;
}

void Bullet::StartAnimation() {
    Animator* animator = graphic ? graphic->Get<Animator>() : nullptr;
    if (!animator) return;
    if (startingAnimation) animator->Play(*startingAnimation);
    if (randomStartingAnimation && Random::Value() <= 0.5f) animator->Play(*randomStartingAnimation);
    if (!ultraRandomAnimation.empty()) animator->Play(*Random::Pick(ultraRandomAnimation));
    // A range of 0.2 gives a playing speed between 0.8 and 1.2.
    animator->speed = 1 + Random::Range(-animRandomRangeSpeed, animRandomRangeSpeed);
}

// The count is tested after the round, so there is one round more than maxSpawn: 2 gives three,
// and 0 still gives one. Each round waits spawnTimer first.
Sequence Bullet::KeepSpawning() {
    do {
        co_await Seconds(spawnTimer);
        for (const Template* source : keepSpawning)
            SpawnEffectOrPooled(*source, Position() + spawnRadius * Random::InsideUnitCircle());
    } while (--maxSpawn >= 0);
    if (destroyAfterSpawning) Die();
}

void Bullet::Die() {
    if (!Object().IsActive()) return;
    // The flag is set before anything is spawned, so a bullet that is spared below and ends later
    // does not leave its effects twice.
    if (!std::exchange(life.spawnOnDeathEnded, true)) SpawnOnDeath();
    // Only the first bounce spares the bullet: bounced then stays true for the rest of its life.
    if (life.bouncing && !life.bounced) return;
    Discard(Object());
}

void Bullet::SpawnOnDeath() {
    if (meleeEndingAnimation) {
        // The ending takes its pose from the graphic, which can be turned apart from the bullet,
        // but its scale from the bullet itself.
        const Pose& pose = (graphic ? graphic->Object() : Object()).WorldPose();
        SpawnPooled(*meleeEndingAnimation, pose.position, pose.rotation).SetLocalScale(Object().LocalScale());
    }
    if (spawnOnDeath) SpawnEffectOrPooled(*spawnOnDeath, Position());
    for (const Template* source : spawnOnDeathList) SpawnEffectOrPooled(*source, Position());
}
