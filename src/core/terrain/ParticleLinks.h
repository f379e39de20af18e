#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// Keeps a particle system's triggers on the player, the living enemies and the ground.
class DynamicParticleTriggerUpdater final : public Component {
public:
    Ref<ParticleSystem> particleSystem;

    static void Describe(Schema<DynamicParticleTriggerUpdater>& schema);

    void UpdateTriggerColliders();
    void AddTrigger(Collider& collider);
    void AddColliderCheck(Collider& collider);

private:
    void OnFirstFrame() override;

    Sequence KeepUpdated();
};

/// Makes one particle system repeat another's pattern, and goes when that one does.
class SeedInheritance final : public Component {
public:
    Ref<ParticleSystem> sourceParticleSystem;
    Ref<ParticleSystem> targetParticleSystem;

    static void Describe(Schema<SeedInheritance>& schema);

private:
    void OnEnable() override;
    void OnFrame() override;
};
