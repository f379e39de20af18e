#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Animator;
class Camera;
class ParticleSystem;
struct Machine;

/// Decides once, on creation, how much the device can take, and on weak devices lowers what the engine
/// draws, simulates and animates.
class PerformanceTuner final : public Component {
public:
    enum class PerformanceTier { Auto, LowEnd, Mid, High };

    PerformanceTier tier = PerformanceTier::Auto;  // anything but `Auto` is used as it is
    bool detectLowEndOnMobile = true;
    float lowEndRenderScale = 0.8f;
    bool applyQuality = true;  // touch the quality settings at all
    bool lowEndVSyncOff = true;
    bool clampParticles = true;
    int lowEndMaxParticles = 256;
    float lowEndLifetimeMul = 0.6f;
    float lowEndEmissionMul = 0.6f;
    bool tweakPhysics2D = true;
    float lowEndFixedDeltaTime = 0.0333f;  // seconds
    int lowEndVelocityIterations = 6;
    int lowEndPositionIterations = 2;
    bool forceAnimatorCullOutOfView = true;

    static void Describe(Schema<PerformanceTuner>& schema);

    /// The tier that a tuner set to `asked` chooses on that machine.
    static PerformanceTier ResolveTier(PerformanceTier asked, bool detectLowEndOnMobile,
                                       const Machine& machine);

private:
    void OnCreate() override;

    void ApplyRenderSettings() const;
    void ApplyQualitySettings() const;
    void ApplyParticleSettings();
    void ApplyPhysicsSettings() const;
    void ApplyAnimatorSettings();

    PerformanceTier chosen = PerformanceTier::High;
    std::vector<Ref<ParticleSystem>> _particles;
    std::vector<Ref<Animator>> _animators;
};
