/*
 * Each frame walks the system's live particles and treats each as a small circle that can hit
 * colliders. One shared damage dealer is moved to the particle and triggered on whatever the
 * circle overlaps, while a separate decision says whether the particle is spent by the meeting.
 * Spent particles are killed in the frame loop, the one place that writes to the particle list.
 * Effects and the shot sound follow from the same walk.
 */
#include "weapons/projectiles/ParticleColliderSimulator.h"

#include "core/GameLayers.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "enemies/Enemy.h"
#include "engine/audio/Sound.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Template.h"
#include "interface/SaveKeys.h"
#include "player/abilities/ParryHandler.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/projectiles/Bullet.h"

namespace {

constexpr float muzzleSeconds = 0.05f;
constexpr float bladeGuardChance = 0.2f;
constexpr float shotDownChance = 0.25f;

}  // namespace

void ParticleColliderSimulator::Describe(Schema<ParticleColliderSimulator>& schema) {
    schema.Field("particleSystem", &ParticleColliderSimulator::particleSystem).Required();
    schema.Field("dmg", &ParticleColliderSimulator::dmg).Required();
    schema.Field("collisionLayer", &ParticleColliderSimulator::collisionLayer).Required();
    schema.Field("particleColliderRadius", &ParticleColliderSimulator::particleColliderRadius);
    schema.Field("timerBeforeCollider", &ParticleColliderSimulator::timerBeforeCollider);
    schema.Field("destroyableByBullet", &ParticleColliderSimulator::destroyableByBullet);
    schema.Field("spawnOnCollision", &ParticleColliderSimulator::spawnOnCollision);
    schema.Field("alsoSpawnOnLifetimeEnd", &ParticleColliderSimulator::alsoSpawnOnLifetimeEnd);
    schema.Field("muzzleEffectTemplate", &ParticleColliderSimulator::muzzleEffectTemplate);
    schema.Field("customSound", &ParticleColliderSimulator::customSound);
    schema.Field("useStandardSound", &ParticleColliderSimulator::useStandardSound);
}

void ParticleColliderSimulator::OnFrame() {
    // Without this, a stopped clock would let the same particles hit and spawn effects again on
    // every frame.
    if (Time::Delta() <= 0) return;
    // A hit may switch this object off, which empties the list.
    for (size_t i = 0; i < particleSystem->Particles().size(); ++i) {
        // This is a copy, so it stays valid for the checks below even when a hit empties the list.
        const Particle particle = particleSystem->Particles()[i];
        if (!particle.IsAlive()) continue;
        const Vec2 position = particleSystem->WorldPosition(particle);
        // The effect appears on every frame in which the particle is this young: at ages 0, 0.02
        // and 0.04 it spawns three times.
        if (muzzleEffectTemplate && particle.age < muzzleSeconds)
            SpawnEffectOrPooled(*muzzleEffectTemplate, position);
        if (CanCollide(particle) && Collide(position)) {
            if (i < particleSystem->Particles().size()) particleSystem->Particles()[i].Kill();
        } else if (alsoSpawnOnLifetimeEnd && particle.Remaining() <= Time::Delta()) {
            // A particle that collides without being spent can still get here in its last frame. A
            // spent one cannot, so it never bursts twice.
            Burst(position);
        }
    }
    PlayShotSound(particleSystem->Particles().size());
}

bool ParticleColliderSimulator::CanCollide(const Particle& particle) const {
    return particle.age >= timerBeforeCollider && particleSystem->ColorOf(particle).a > 0;
}

bool ParticleColliderSimulator::Collide(Vec2 position) {
    bool isSpent = false;
    for (Collider* other : Physics::OverlapCircleAll(position, particleColliderRadius, collisionLayer)) {
        if (!other->IsRunning()) continue;
        dmg->customPosition = position;
        dmg->Trigger(*other);
        // Every overlapped collider is triggered and met, even after one has already spent the
        // particle.
        isSpent |= Meet(*other, position);
    }
    return isSpent;
}

bool ParticleColliderSimulator::Meet(const Collider& other, Vec2 position) const {
    const Tag tag = other.Object().tag;
    const bool isEnemy = other.Get<Enemy>() != nullptr;
    // The tag enemy stops particles of either side, but an Enemy component under another tag stops
    // them only when the dealer is not an enemy's.
    if (tag == Tags::enemy || tag == Tags::ground || tag == Tags::player || (isEnemy && !dmg->isEnemy)) {
        Burst(position);
        return true;
    }
    if (const auto* guard = other.Get<ParryHandler>()) {
        // Only an enemy's particle is parried and spent; others pass through the guard.
        if (dmg->isEnemy) guard->Parry(dmg->createdBy.Get());
        return dmg->isEnemy;
    }
    auto* dealer = other.Get<DamageDealer>();
    return tag == Tags::untagged && dealer && !isEnemy && IsStoppedBy(*dealer);
}

// Eating comes first and needs no luck. Otherwise the two chances are rolled separately, and again
// on each frame of overlap: a dealer open to both stops the particle with 1 - 0.8 * 0.75 = 0.4 per
// frame.
bool ParticleColliderSimulator::IsStoppedBy(DamageDealer& dealer) const {
    if (dealer.eatingCount > 0) {
        dealer.Eat();
        return true;
    }
    const bool isGuard = dealer.isMelee && Preferences::GetInt(SaveKeys::bladeGuard) > 0;
    const bool isCut = isGuard && Random::Value() <= bladeGuardChance;
    auto* bullet = dealer.Get<Bullet>();
    const bool isShotDown = destroyableByBullet && bullet && Random::Value() <= shotDownChance;
    if (isShotDown) bullet->Die();
    return isCut || isShotDown;
}

void ParticleColliderSimulator::Burst(Vec2 position) const {
    if (spawnOnCollision) SpawnEffectOrPooled(*spawnOnCollision, position);
}

void ParticleColliderSimulator::PlayShotSound(size_t particleCount) {
    // The new count is stored even on an early return. Going from 3 to 5 plays one sound, 5 to 2
    // none, and 2 to 3 plays again.
    if (particleCount <= std::exchange(previousParticleCount, particleCount)) return;
    const Sound* standard = useStandardSound ? PlaySoundGlobal::instance->easyParticleSFX : nullptr;
    PlaySfx(customSound ? customSound : standard);
}
