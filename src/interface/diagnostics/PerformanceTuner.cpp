/*
 * Picks a performance tier once, when the component is created, and lowers engine settings when
 * that tier is `LowEnd`; the other tiers leave everything as it was. The choice depends on nothing
 * but the asked tier, the detection switch and the machine's figures. Each kind of setting then
 * has its own step, which reads the tuner's fields. The particle step multiplies what it finds, so
 * running it twice would shrink the effects twice.
 */
#include "interface/diagnostics/PerformanceTuner.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"

namespace {

// Bounds for `lowEndRenderScale`: 0.5 becomes 0.7, 1 becomes 0.85, and the default 0.8 passes
// unchanged.
constexpr float leastRenderScale = 0.7f;
constexpr float mostRenderScale = 0.85f;
// Between 25 and about 33 physics steps a second.
constexpr float shortestFixedStep = 0.03f;  // seconds
constexpr float longestFixedStep = 0.04f;   // seconds

// What a phone needs to be more than low end.
constexpr int phoneMemoryMegabytes = 3000;  // more than this
constexpr int phoneShaderLevel = 35;        // at least this
constexpr int phoneProcessors = 7;          // at least this

// What a desktop needs to be high end.
constexpr int desktopShaderLevel = 44;                // more than this
constexpr int desktopGraphicsMemoryMegabytes = 1024;  // at least this, when the driver says

// Sizes of the first allocation, not limits: the lists grow past them.
constexpr size_t particleCapacity = 64;
constexpr size_t animatorCapacity = 32;

// One shortfall is enough for low end. Exactly 3000 megabytes still counts as weak, while 3001
// with shader level 35 and 7 processors gives `Mid`. A phone never reaches `High` here.
PerformanceTuner::PerformanceTier PhoneTier(const Machine& machine) {
    const bool isWeak = machine.memoryMegabytes <= phoneMemoryMegabytes ||
                        machine.shaderLevel < phoneShaderLevel || machine.processorCount < phoneProcessors;
    return isWeak ? PerformanceTuner::PerformanceTier::LowEnd : PerformanceTuner::PerformanceTier::Mid;
}

PerformanceTuner::PerformanceTier DesktopTier(const Machine& machine) {
    // Zero or less means that the size is unknown, and then the shader level decides alone.
    const bool isMemoryEnough = machine.graphicsMemoryMegabytes <= 0 ||
                                machine.graphicsMemoryMegabytes >= desktopGraphicsMemoryMegabytes;
    // Level 44 itself stays at `Mid`.
    return machine.shaderLevel > desktopShaderLevel && isMemoryEnough
               ? PerformanceTuner::PerformanceTier::High
               : PerformanceTuner::PerformanceTier::Mid;
}

}  // namespace

void PerformanceTuner::Describe(Schema<PerformanceTuner>& schema) {
    schema.Field("tier", &PerformanceTuner::tier);
    schema.Field("detectLowEndOnMobile", &PerformanceTuner::detectLowEndOnMobile);
    schema.Field("lowEndRenderScale", &PerformanceTuner::lowEndRenderScale);
    schema.Field("applyQuality", &PerformanceTuner::applyQuality);
    schema.Field("lowEndVSyncOff", &PerformanceTuner::lowEndVSyncOff);
    schema.Field("clampParticles", &PerformanceTuner::clampParticles);
    schema.Field("lowEndMaxParticles", &PerformanceTuner::lowEndMaxParticles);
    schema.Field("lowEndLifetimeMul", &PerformanceTuner::lowEndLifetimeMul);
    schema.Field("lowEndEmissionMul", &PerformanceTuner::lowEndEmissionMul);
    schema.Field("tweakPhysics2D", &PerformanceTuner::tweakPhysics2D);
    schema.Field("lowEndFixedDeltaTime", &PerformanceTuner::lowEndFixedDeltaTime);
    schema.Field("lowEndVelocityIterations", &PerformanceTuner::lowEndVelocityIterations);
    schema.Field("lowEndPositionIterations", &PerformanceTuner::lowEndPositionIterations);
    schema.Field("forceAnimatorCullOutOfView", &PerformanceTuner::forceAnimatorCullOutOfView);
}

PerformanceTuner::PerformanceTier PerformanceTuner::ResolveTier(PerformanceTier asked,
                                                                bool detectLowEndOnMobile,
                                                                const Machine& machine) {
    // An explicit choice wins over both the switch and the machine.
    if (asked != PerformanceTier::Auto) return asked;
    const bool isMobile = machine.platform == PlatformKind::Mobile;
    // Without detection neither answer is `LowEnd`, so nothing is lowered unless that tier was
    // asked for.
    if (!detectLowEndOnMobile) return isMobile ? PerformanceTier::Mid : PerformanceTier::High;
    return isMobile ? PhoneTier(machine) : DesktopTier(machine);
}

void PerformanceTuner::OnCreate() {
    chosen = ResolveTier(tier, detectLowEndOnMobile, Application::ThisMachine());
    if (chosen != PerformanceTier::LowEnd) return;
    ApplyRenderSettings();
    ApplyQualitySettings();
    ApplyParticleSettings();
    ApplyPhysicsSettings();
    ApplyAnimatorSettings();
}

void PerformanceTuner::ApplyRenderSettings() const {
    Rendering::SetRenderScale(std::clamp(lowEndRenderScale, leastRenderScale, mostRenderScale));
}

void PerformanceTuner::ApplyQualitySettings() const {
    // Both switches must be on, and vertical sync is never turned on here.
    if (applyQuality && lowEndVSyncOff) Screen::SetVerticalSync(false);
}

void PerformanceTuner::ApplyParticleSettings() {
    if (!clampParticles) return;
    _particles.clear();
    _particles.reserve(particleCapacity);
    // Inactive objects are included, so that those switched on later are covered too.
    for (ParticleSystem& particles : FindAll<ParticleSystem>(Inactive::Include)) {
        // A cap, so systems already below it keep their own limit: with 256, 1000 becomes 256 and
        // 100 stays.
        particles.maxParticles = std::min(particles.maxParticles, lowEndMaxParticles);
        particles.lifetime = particles.lifetime * lowEndLifetimeMul;
        particles.rate *= lowEndEmissionMul;
        _particles.emplace_back(&particles);
    }
}

void PerformanceTuner::ApplyPhysicsSettings() const {
    if (!tweakPhysics2D) return;
    Time::SetFixedStep(std::clamp(lowEndFixedDeltaTime, shortestFixedStep, longestFixedStep));
    Physics::Settings& settings = Physics::CurrentSettings();
    // At least one iteration, even if the field holds 0 or less.
    settings.velocityIterations = std::max(1, lowEndVelocityIterations);
    settings.positionIterations = std::max(1, lowEndPositionIterations);
}

void PerformanceTuner::ApplyAnimatorSettings() {
    if (!forceAnimatorCullOutOfView) return;
    _animators.clear();
    _animators.reserve(animatorCapacity);
    for (Animator& animator : FindAll<Animator>(Inactive::Include)) {
        animator.cullOutOfView = true;
        _animators.emplace_back(&animator);
    }
}
