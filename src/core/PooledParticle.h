#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// Restarts an effect whenever it is enabled, and clears it away once it has played out.
class PooledParticle final : public Component {
public:
    Ref<ParticleSystem> childParticleSystem;  // for an effect whose root has no system of its own
    /// Above 0, `SpawnEffect` drops the rest: for sparks that a crowd of hits would only pile up.
    int mostPerFrame = 0;

    static void Describe(Schema<PooledParticle>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;

    float MeasureDuration() const;
    std::array<ParticleSystem*, 2> Systems() const;
    void Return();

    float duration = 0;  // seconds
    SequenceHandle returning;
};
