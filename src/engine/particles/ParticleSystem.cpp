/*
 * Starts, stops and draws particle systems. The public controls reach the object's descendants as
 * well, and each system then keeps its own state: Begin seeds the generator, resets the clocks and
 * sets `emitting`, which Stop clears while leaving the particles to live on. Drawing changes no
 * particle; it works out size, colour and sprite from age and curves.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/physics/Collider.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"

namespace {

void CheckSettings(const ParticleSystem& system, Problems& problems) {
    problems.Unless(system.duration > 0, "'duration' must be above 0");
    // Reading a range reports one whose lower end is the greater, so checking the lower end covers
    // both.
    problems.Unless(system.lifetime.min > 0, "'lifetime' must be above 0");
    problems.Unless(system.maxParticles > 0, "'maxParticles' must be above 0");
    for (const Burst& burst : system.bursts) {
        // The start of the last cycle: time 0.2, interval 0.1 and 3 cycles give 0.2 + 0.1 * 2 =
        // 0.4, which has to be below `duration`.
        const float last = burst.time + burst.interval * static_cast<float>(burst.cycles - 1);
        problems.Unless(burst.count > 0 && burst.cycles > 0, "a burst needs a 'count' and 'cycles' above 0");
        problems.Unless(burst.time >= 0 && burst.interval >= 0 && last < system.duration,
                        "every cycle of a burst must come before 'duration' is over");
    }
}

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Include<Drawable>();
    schema.Field("duration", &ParticleSystem::duration);
    schema.Field("loop", &ParticleSystem::loop);
    schema.Field("playOnEnable", &ParticleSystem::playOnEnable);
    schema.Field("simulationSpeed", &ParticleSystem::simulationSpeed);
    schema.Field("unscaledTime", &ParticleSystem::unscaledTime);
    schema.Field("space", &ParticleSystem::space);
    schema.Field("stopAction", &ParticleSystem::stopAction);
    schema.Field("seed", &ParticleSystem::seed);
    schema.Field("rate", &ParticleSystem::rate);
    schema.Field("bursts", &ParticleSystem::bursts);
    schema.Field("maxParticles", &ParticleSystem::maxParticles);
    schema.Field("shape", &ParticleSystem::shape);
    schema.Field("lifetime", &ParticleSystem::lifetime);
    schema.Field("speed", &ParticleSystem::speed);
    schema.Field("size", &ParticleSystem::size);
    schema.Field("rotation", &ParticleSystem::rotation);
    schema.Field("spin", &ParticleSystem::spin);
    schema.Field("colors", &ParticleSystem::colors);
    schema.Field("gravity", &ParticleSystem::gravity);
    schema.Field("drag", &ParticleSystem::drag);
    schema.Field("speedOverLife", &ParticleSystem::speedOverLife);
    schema.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    schema.Field("colorOverLife", &ParticleSystem::colorOverLife);
    schema.Field("sprites", &ParticleSystem::sprites).Required();
    schema.Field("frames", &ParticleSystem::frames);
    schema.Field("frameRate", &ParticleSystem::frameRate);
    schema.Field("faceVelocity", &ParticleSystem::faceVelocity);
    schema.Field("triggers", &ParticleSystem::triggers);
    schema.Method("Play", &ParticleSystem::Play);
    schema.Method("Stop", &ParticleSystem::Stop);
    schema.Method("Restart", &ParticleSystem::Restart);
    schema.Check(CheckSettings);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Begin();
}

// Forgets the play entirely, so enabling the system again never resumes it halfway. Without a
// fixed `seed`, the next play draws a new one.
void ParticleSystem::OnDisable() {
    particles.clear();
    automaticSeed.reset();
    playing = emitting = false;
    passes = 0;
    time = 0;
}

// Begin ignores a system that is still emitting, so this starts just the idle ones among the
// descendants.
void ParticleSystem::Play() {
    Object().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    Object().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) {
        // With this cleared, Begin accepts a new play even while particles of the old one are
        // still flying.
        system.emitting = false;
        system.automaticSeed.reset();
    });
}

// Leaves `emitting` and the clocks alone, so a pass under way carries on.
void ParticleSystem::Clear() {
    Object().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Restart() {
    Object().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) {
        // A play that has not moved yet keeps its seed, which another system may have copied.
        if (system.time > 0 || system.passes > 0) system.automaticSeed.reset();
        system.particles.clear();
        // Begin returns at once while this is set, so it has to be cleared first.
        system.emitting = false;
        system.Begin();
    });
}

bool ParticleSystem::IsAlive() const {
    bool isAlive = false;
    Object().ForEachInChildren<ParticleSystem>(
        [&](const ParticleSystem& system) { isAlive |= system.emitting || !system.particles.empty(); });
    return isAlive;
}

// A fixed `seed` wins. Otherwise one is drawn on first use and kept, so a caller that asks before
// Play gets the very seed that Begin will use, and can give it to another system.
int ParticleSystem::CurrentSeed() {
    if (seed) return *seed;
    if (!automaticSeed) automaticSeed = static_cast<int>(Random::Next());
    return *automaticSeed;
}

void ParticleSystem::Begin() {
    // Play and Restart call this on descendants too, some of which may be disabled or inactive;
    // those stay as they are.
    if (emitting || !IsEnabled() || !Object().IsActive()) return;
    // Seeding anew at each play makes the same seed give the same sequence of draws.
    random = RandomGenerator(static_cast<uint32_t>(CurrentSeed()));
    playing = emitting = true;
    passes = 0;
    // A fraction of a particle left in `owed` by the last play would otherwise bring the first one
    // of this play forward.
    time = owed = 0;
    // Reserving keeps what is in the list, so particles left from a stopped play survive.
    particles.reserve(MostParticles());
}

/// The most that can live at once, so that a lucky run of long lifetimes never has to allocate.
size_t ParticleSystem::MostParticles() const {
    // With a lifetime of 2.5 and a duration of 1, a looping system counts ceil(2.5) + 1 = 4 passes
    // whose bursts may be alive together.
    const float overlappingPasses = loop ? std::ceil(lifetime.max / duration) + 1 : 1;
    // A rate of 10 and a lifetime of 2.5 give 26. A burst of 5 in 2 cycles over 4 passes then adds
    // 40, making 66.
    float most = std::ceil(rate * lifetime.max) + 1;
    for (const Burst& burst : bursts)
        most += static_cast<float>(burst.count * burst.cycles) * overlappingPasses;
    // `maxParticles` caps the sum, and the lower bound of 0 keeps a negative value from becoming a
    // huge size_t.
    return static_cast<size_t>(std::max(0, std::min(RoundToInt(most), maxParticles)));
}

Vec2 ParticleSystem::WorldPosition(const Particle& particle) const {
    return space == Space::world ? particle.position : Object().WorldPose().Apply(particle.position);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color * colorOverLife.At(particle.Progress(), Color::white);
}

// Needs at least one sprite, as it takes a remainder by their number; Draw returns early when
// there are none.
const Sprite* ParticleSystem::SpriteOf(const Particle& particle) const {
    float shown = 0;
    if (frameRate > 0) {
        // With 4 sprites, a frameRate of 8 and an age of 0.75 this is 6, which wraps to sprite 2
        // if firstFrame is 0.
        shown = particle.age * frameRate;
    } else if (frames == Frames::overLife) {
        // Halfway through life, 4 sprites give 2. With Frames::random and no frameRate, `shown`
        // stays 0 and firstFrame alone decides.
        shown = particle.Progress() * static_cast<float>(sprites.size());
    }
    return sprites[(static_cast<size_t>(shown) + particle.firstFrame) % sprites.size()];
}

void ParticleSystem::Draw(Painter& painter) {
    if (particles.empty() || sprites.empty()) return;
    // Particles in world space already hold their final position, so the object's pose must not be
    // applied to them again.
    const Pose origin = space == Space::local ? Object().DrawnPose() : Pose{};
    const float pixel = ArtPixel(surface) * pixelsPerUnit;  // a sprite's pixel on the screen is larger
    for (const Particle& particle : particles) {
        // Kill only changes the age, so a dead particle can still be in the list.
        if (!particle.IsAlive()) continue;
        // The particle's own rotation is added to its heading: flying at 90 degrees with a
        // rotation of 15, it is drawn at 105.
        const float angle = particle.rotation + (faceVelocity ? particle.velocity.Angle() : 0);
        const float scale = pixel * particle.size * sizeOverLife.At(particle.Progress(), 1);
        const Pose pose{particle.position, angle, Vec2::FromAngle(angle), {scale, scale}};
        painter.Draw(*SpriteOf(particle), origin.Place(pose), ColorOf(particle));
    }
}

void RegisterParticleTypes() {
    RegisterComponents<ParticleSystem>();
}
