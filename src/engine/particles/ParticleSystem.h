#pragma once

#include <optional>

#include "engine/base/Curve.h"
#include "engine/particles/Emission.h"
#include "engine/particles/Particle.h"
#include "engine/render/Drawable.h"

class ParticleSystem;
struct Sprite;

/// For a component on a particle system's object that wants to know when a particle enters one of its
/// `triggers`.
class ParticleTriggerListener {
public:
    virtual void OnParticleEntered(ParticleSystem& system, Particle& particle) = 0;

protected:
    ~ParticleTriggerListener() = default;
};

/// Emits, moves and draws many small sprites.
class ParticleSystem final : public Drawable {
public:
    enum class Space { world, local };
    enum class Frames { overLife, random };
    enum class StopAction { nothing, deactivate, destroy };

    float duration = 1;  // seconds of emitting in one pass
    bool loop = false;
    bool playOnEnable = true;
    float simulationSpeed = 1;
    bool unscaledTime = false;
    Space space = Space::world;  // local particles move with the object
    StopAction stopAction = StopAction::nothing;
    std::optional<int> seed;  // without one, every play differs

    float rate = 0;  // particles a second
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    EmitterShape shape;

    FloatRange lifetime = 1;  // seconds
    FloatRange speed;
    FloatRange size = 1;  // times the sprite's own
    FloatRange rotation;
    FloatRange spin;
    std::vector<Color> colors;  // each particle picks one

    float gravity = 0;  // units a second squared, downwards in the world
    float drag = 0;     // each second, speed falls by the factor e to this power
    // Factors, keyed from 0 at birth to 1 at death.
    Curve<float> speedOverLife;
    Curve<float> sizeOverLife;
    Curve<Color> colorOverLife;

    std::vector<const Sprite*> sprites;
    Frames frames = Frames::overLife;
    float frameRate = 0;  // when above 0, the sprites loop at this many a second
    bool faceVelocity = false;

    std::vector<Ref<Collider>> triggers;  // see `ParticleTriggerListener`

    ParticleSystem() { sortingLayer = SortingLayer::Effects; }
    static void Describe(Schema<ParticleSystem>& schema);

    // These act on the systems of the object's descendants too.

    /// Begins a pass, unless one is under way.
    void Play();
    /// Emits no more; the particles live out their time.
    void Stop();
    void Clear();
    /// Clears, and begins a pass whether or not one was under way.
    void Restart();
    /// Emitting, or with particles left.
    bool IsAlive() const;

    bool IsEmitting() const { return emitting; }
    /// The seed of the play that is under way, or else of the next one.
    int CurrentSeed();

    /// They may be changed in place.
    std::span<Particle> Particles() { return particles; }
    Vec2 WorldPosition(const Particle& particle) const;
    /// As it is drawn now.
    Color ColorOf(const Particle& particle) const;

    void Draw(Painter& painter) override;

    /// For the engine: moves every running system on by one frame.
    static void StepAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Begin();
    size_t MostParticles() const;
    void Step();
    void Move(Particle& particle, float seconds) const;
    void Emit(float seconds);
    void EmitWithinPass(float from, float to, float secondsAfter);
    void EmitTogether(int count, float passTime, float age);
    Particle MakeParticle(const EmitterShape::Launch& launch);
    void ReportTriggers();
    void Finish();
    const Sprite* SpriteOf(const Particle& particle) const;

    std::vector<Particle> particles;  // oldest first
    RandomGenerator random;
    std::optional<int> automaticSeed;
    bool playing = false;  // from a play until its stop action
    bool emitting = false;
    int passes = 0;  // completed
    float time = 0;  // seconds into this pass
    float owed = 0;  // the part of a particle that `rate` has built up
};

void RegisterParticleTypes();
