/*
 * Gives an effect a limited life. Each enabling restarts its particle systems and a timer; when
 * that runs out, `Return` clears the particles and switches the object off. A pool member is
 * thereby queued for reuse, and any other copy is destroyed.
 */
#include "core/PooledParticle.h"

#include "core/Pool.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/content/Schema.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float fallbackDuration = 1;

}  // namespace

void PooledParticle::Describe(Schema<PooledParticle>& schema) {
    schema.Field("childParticleSystem", &PooledParticle::childParticleSystem);
    schema.Field("mostPerFrame", &PooledParticle::mostPerFrame);
}

void PooledParticle::OnCreate() {
    duration = MeasureDuration();
}

float PooledParticle::MeasureDuration() const {
    // The last particle may be born as emission ends: a system of 2 seconds with lifetimes up to
    // 0.5 needs 2.5.
    if (const auto* system = Get<ParticleSystem>()) return system->duration + system->lifetime.max;
    if (const auto* animator = Get<Animator>()) return animator->CurrentLength();
    Log::Warning("[PooledParticle] Nessun ParticleSystem o Animator trovato su {}", Object().name);
    return fallbackDuration;
}

std::array<ParticleSystem*, 2> PooledParticle::Systems() const {
    return {Get<ParticleSystem>(), childParticleSystem.Get()};
}

void PooledParticle::OnEnable() {
    for (ParticleSystem* system : Systems()) {
        if (system) system->Restart();
    }
    // A timer left from an earlier enabling would cut the new run short.
    returning.Stop();
    returning = CallAfter(duration, &PooledParticle::Return);
}

void PooledParticle::Return() {
    for (ParticleSystem* system : Systems()) {
        if (!system) continue;
        system->Stop();
        system->Clear();
    }
    // Going inactive queues it in whichever pool it came from. No pool would ever ask for any other copy.
    Object().SetActive(false);
    if (!Get<PoolMember>()) Destroy(Object());
}
