/*
 * Advances the playing particle systems by one frame. Step moves and ages the particles already
 * there, drops the dead, then emits new ones, which EmitTogether moves by their own age; emitting
 * first would advance them twice. Emission runs in passes of `duration`, with `time` as the place
 * in the current pass and `owed` as the fraction of a particle carried between frames. Trigger
 * reports and the end of playback come last.
 */
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace {

/// Code may set any duration, and a looping system must still get through its frame.
constexpr float shortestPass = 0.001f;

}  // namespace

void ParticleSystem::StepAll() {
    for (ParticleSystem& system : FindAll<ParticleSystem>()) {
        if (system.playing) system.Step();
    }
}

void ParticleSystem::Step() {
    const float seconds = simulationSpeed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    if (seconds > 0) {
        for (Particle& particle : particles) Move(particle, seconds);
    }
    std::erase_if(particles, [](const Particle& particle) { return !particle.IsAlive(); });
    Emit(seconds);
    if (!triggers.empty()) ReportTriggers();
    // `playing` is read again because a trigger listener may have changed it.
    if (playing && !emitting && particles.empty() && !IsAlive()) Finish();
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    if (gravity != 0) {
        Vec2 fall{0, -gravity * seconds};
        // Gravity pulls along the world's axes, so local particles need the fall in the object's
        // space. Adding the object's position first lets the inverse pose cancel it and leave a
        // pure direction.
        if (space == Space::local) fall = Object().WorldPose().Unapply(Position() + fall);
        particle.velocity += fall;
    }
    // An exponential slows equally however time is sliced: two steps of 0.1 s multiply to the
    // factor of one of 0.2 s.
    if (drag != 0) particle.velocity *= std::exp(-drag * seconds);
    particle.position += particle.velocity * (seconds * speedOverLife.At(particle.Progress(), 1));
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleSystem::Emit(float seconds) {
    const float passLength = std::max(duration, shortestPass);
    // One frame may span several passes. With a pass of 1 s, `time` at 0.9 and 0.3 s to spend, 0.1
    // s closes the pass, whose particles get 0.2 s of extra age, and 0.2 s opens the next.
    while (emitting && seconds > 0) {
        const float left = std::max(0.0f, passLength - time);
        if (seconds < left) {
            EmitWithinPass(time, time + seconds, 0);
            time += seconds;
            return;
        }
        seconds -= left;
        EmitWithinPass(time, passLength, seconds);
        time = 0;
        ++passes;
        emitting = loop;
    }
}

/// Particles are as old as if they had left at their exact instant, so streams are even at any frame rate.
void ParticleSystem::EmitWithinPass(float from, float to, float secondsAfter) {
    for (const Burst& burst : bursts) {
        for (int cycle = 0; cycle < burst.cycles; ++cycle) {
            const float due = burst.time + burst.interval * static_cast<float>(cycle);
            // The start counts and the end does not, so a burst on the border of two frames fires
            // once.
            if (due >= from && due < to) EmitTogether(burst.count, due, to - due + secondsAfter);
        }
    }
    if (rate <= 0) return;
    // At rate 10 over 0.25 s with nothing owed, 2.5 are due: two leave 0.15 s and 0.05 s before
    // `to`, and 0.5 stays owed.
    for (owed += rate * std::max(0.0f, to - from); owed >= 1; --owed) {
        const float ago = (owed - 1) / rate;
        EmitTogether(1, to - ago, ago + secondsAfter);
    }
}

void ParticleSystem::EmitTogether(int count, float passTime, float age) {
    const float sinceBegin = duration * static_cast<float>(passes) + passTime;
    // Particles over the limit are dropped, not postponed.
    for (int i = 0; i < count && std::ssize(particles) < maxParticles; ++i) {
        Particle particle = MakeParticle(shape.Draw(i, count, sinceBegin, random));
        Move(particle, age);
        if (particle.IsAlive()) particles.push_back(particle);
    }
}

Particle ParticleSystem::MakeParticle(const EmitterShape::Launch& launch) {
    const auto pickIndex = [&](const auto& list) { return random.Range(0, static_cast<int>(list.size())); };
    // Braced initialisers run in order, so the draws from `random` keep a fixed sequence; adding
    // one in between changes what a given seed produces.
    Particle particle{.position = launch.position,
                      .velocity = launch.direction * speed.Draw(random),
                      .lifetime = lifetime.Draw(random),
                      .size = size.Draw(random),
                      .rotation = rotation.Draw(random),
                      .spin = spin.Draw(random),
                      .color = colors.empty() ? Color::white : colors[pickIndex(colors)],
                      .firstFrame = frames == Frames::random ? pickIndex(sprites) : 0};
    // Local particles stay in the object's space and follow it, while world ones take its pose
    // once, here.
    if (space == Space::world) {
        const Pose& pose = Object().WorldPose();
        particle.position = pose.Apply(particle.position);
        particle.velocity = (particle.velocity * pose.scale).TurnedBy(pose.right);
        particle.size *= std::abs(pose.scale.y);
        if (!faceVelocity) particle.rotation += pose.rotation;
    }
    return particle;
}

void ParticleSystem::ReportTriggers() {
    auto* listener = Get<ParticleTriggerListener>();
    const auto isListed = [&](Collider* collider) {
        return std::ranges::count(triggers, Ref<Collider>(collider)) > 0;
    };
    // The listener may clear the list, or send this very object back to its pool.
    for (size_t i = 0; listener && i < particles.size(); ++i) {
        Particle& particle = particles[i];
        const bool isInside =
            std::ranges::any_of(Physics::OverlapPointAll(WorldPosition(particle)), isListed);
        // Kept for the next frame, so that staying inside is not reported again.
        const bool wasInside = std::exchange(particle.isInTrigger, isInside);
        if (isInside && !wasInside && particle.IsAlive()) listener->OnParticleEntered(*this, particle);
    }
}

void ParticleSystem::Finish() {
    playing = false;
    automaticSeed.reset();
    if (stopAction == StopAction::deactivate) Object().SetActive(false);
    if (stopAction == StopAction::destroy) Destroy(Object());
}
