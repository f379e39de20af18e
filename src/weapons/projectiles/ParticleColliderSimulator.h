#pragma once

#include "engine/scene/Component.h"

class DamageDealer;
class ParticleSystem;
class Template;
struct Particle;
struct Sound;

/// Makes every visible particle of a system a small bullet, which can be eaten, cut or shot down.
class ParticleColliderSimulator final : public Component {
public:
    Ref<ParticleSystem> particleSystem;
    Ref<DamageDealer> dmg;  // resolves the particles' hits
    LayerMask collisionLayer;
    float particleColliderRadius = 0.1f;
    float timerBeforeCollider = 0;  // the age from which a particle collides
    bool destroyableByBullet = false;

    const Template* spawnOnCollision = nullptr;
    bool alsoSpawnOnLifetimeEnd = false;
    const Template* muzzleEffectTemplate = nullptr;
    const Sound* customSound = nullptr;
    bool useStandardSound = true;

    static void Describe(Schema<ParticleColliderSimulator>& schema);

private:
    void OnEnable() override { previousParticleCount = 0; }
    void OnFrame() override;

    bool CanCollide(const Particle& particle) const;
    /// These say whether the particle is spent.
    bool Collide(Vec2 position);
    bool Meet(const Collider& other, Vec2 position) const;
    bool IsStoppedBy(DamageDealer& dealer) const;
    void Burst(Vec2 position) const;
    void PlayShotSound(size_t particleCount);

    size_t previousParticleCount = 0;
};
