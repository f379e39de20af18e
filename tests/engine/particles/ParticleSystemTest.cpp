/*
 * Builds small worlds from a line of particle settings, runs them for a set time and compares the
 * particles with numbers worked out by hand. Emitter turns the settings into content, and Fountain
 * loads it, spawns the one emitter and gives access to its system. The tests go from how many
 * particles appear and where they head to stopping, seeds, triggers, allocations and settings that
 * loading must refuse.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "playtest/AllocationCount.h"
#include "support/TestWorld.h"

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

namespace {

// The doubled braces come out as single ones. The text in more follows the ParticleSystem line, so
// it has to be indented by four spaces to belong to the emitter.
std::string Emitter(std::string_view fields, std::string_view more = {}) {
    return fmt::format("templates:\n  emitter:\n    ParticleSystem: {{sprites: [particle_disc], {}}}\n{}",
                       fields, more);
}

/// A world with one system of the given fields.
struct Fountain : TestWorld {
    explicit Fountain(std::string_view fields, std::string_view more = {})
        : TestWorld(Emitter(fields, more)) {}

    size_t Count() { return system.Particles().size(); }

    std::vector<float> Headings() {
        std::vector<float> headings;
        for (const Particle& particle : system.Particles()) headings.push_back(particle.velocity.Angle());
        return headings;
    }

    // The order matters: the world is loaded as the base, then the object is spawned, then its
    // system is looked up. The Ref can be tested after the object is destroyed; the plain
    // reference below it must not be used by then.
    Ref<SceneObject> object = &Spawn("emitter");
    ParticleSystem& system = *object->Get<ParticleSystem>();
};

TEST(Particles, EmitsWhatRatesAndBurstsAskFor) {
    // Without a loop, emission ends after one second, hence 10 and not 20. The bursts give 5 + 2 *
    // 3 = 11, and a loop of 0.45 seconds starts five times in two seconds, at 0, 0.45, 0.9, 1.35
    // and 1.8, for 25.
    const std::pair<std::string_view, size_t> afterTwoSeconds[] = {
        {"rate: 10.25", 10},
        {"rate: 10.25, loop: true", 20},
        {"rate: 10.25, loop: true, simulationSpeed: 2", 41},
        {"rate: 500, maxParticles: 30", 30},
        {"bursts: [{count: 5}, {time: 0.5, count: 2, cycles: 3, interval: 0.001}]", 11},
        {"bursts: [{count: 5}], loop: true, duration: 0.45", 25},
        {"bursts: [{count: 5}], playOnEnable: false", 0},
    };
    for (const auto& [fields, count] : afterTwoSeconds) {
        // A lifetime of 9 outlasts the run, so the count is of all that were emitted.
        Fountain fountain(fmt::format("lifetime: 9, {}", fields));
        // One frame more than two seconds, so that a particle due right at the end, such as the
        // 41st at double speed, does not hang on rounding.
        fountain.RunFrames(121);
        EXPECT_EQ(fountain.Count(), count) << fields;
    }
}

TEST(Particles, EvenShapesMakeRingsFansAndSpirals) {
    // A full ring splits 360 degrees by three, and 240 reads as -120. An arc of 40 about 90
    // includes both its ends. For the spiral, a particle comes every 1/7 second, in which the
    // shape turns 70 / 7 = 10 degrees.
    const std::pair<std::string_view, std::vector<float>> cases[] = {
        {"bursts: [{count: 3}], shape: {spread: even}", {0, 120, -120}},
        {"bursts: [{count: 3}], shape: {spread: even, angle: 90, arc: 40}", {70, 90, 110}},
        {"rate: 7, shape: {arc: 0, turnRate: 70}", {10, 20, 30}},
    };
    for (const auto& [fields, headings] : cases) {
        Fountain fountain(fmt::format("speed: 1, {}", fields));
        fountain.RunSeconds(0.5f);
        EXPECT_THAT(fountain.Headings(), Pointwise(FloatNear(0.01f), headings)) << fields;
    }
}

TEST(Particles, OnlyLocalOnesFollowTheirObjectAndAllFallDownwards) {
    for (const auto& [space, x] : {std::pair{"world", 1.0f}, std::pair{"local", 11.0f}}) {
        Fountain fountain(
            fmt::format("space: {}, bursts: [{{}}], speed: 4, gravity: 8, shape: {{arc: 0}}", space));
        // Emission needs the object in place first: the particle leaves from x = 1 and, through
        // the rotation, straight up.
        fountain.object->SetPosition({1, 0});
        fountain.object->SetRotation(90);
        fountain.RunFrames();
        fountain.object->SetPosition({11, 0});
        fountain.RunFrames(29);
        const Vec2 position = fountain.system.WorldPosition(fountain.system.Particles()[0]);
        EXPECT_NEAR(position.x, x, 0.001) << space;
        // After 30 frames, half a second, the height is 4 * 0.5 - 8 * 0.5 * 0.5 / 2 = 1 in both
        // spaces. Gravity that turned with the object would pull the local one sideways.
        EXPECT_NEAR(position.y, 1, 0.05) << space;
    }
}

TEST(Particles, TheStopActionWaitsForTheLastParticleOfTheLastChild) {
    Fountain fountain("rate: 20, loop: true, lifetime: 0.2, stopAction: destroy", R"(
    children:
      embers: {ParticleSystem: {sprites: [particle_disc], rate: 20, loop: true, lifetime: 1}})");
    fountain.RunSeconds(2);
    fountain.system.Stop();
    // The system's own particles last 0.2 seconds and are gone, but the last embers live for a
    // full second after the stop, so the object has to stay until then.
    fountain.RunSeconds(0.8f);
    ASSERT_TRUE(fountain.object);
    EXPECT_EQ(fountain.Count(), 0u);
    EXPECT_TRUE(fountain.system.IsAlive());
    fountain.RunSeconds(0.3f);
    EXPECT_FALSE(fountain.object);
}

TEST(Particles, ACopiedSeedRepeatsAPatternAndANewPlayDoesNot) {
    Fountain fountain("bursts: [{count: 4}], speed: 1");
    ParticleSystem& twin = *fountain.Spawn("emitter").Get<ParticleSystem>();
    twin.seed = fountain.system.CurrentSeed();
    twin.Restart();
    fountain.system.Restart();
    fountain.RunFrames();
    // A copy, because the next restart replaces the particles. The speed is the same for all, so
    // velocities that differ mean headings that differ.
    const Vec2 velocity = fountain.system.Particles()[3].velocity;
    EXPECT_EQ(twin.Particles()[3].velocity, velocity);

    fountain.system.Restart();
    fountain.RunFrames();
    EXPECT_NE(fountain.system.Particles()[3].velocity, velocity);
}

/// Notes where particles enter triggers, and kills the one that enters beyond x = 3.
class Sentry final : public Component, public ParticleTriggerListener {
public:
    std::vector<float> entries;

    void OnParticleEntered(ParticleSystem& system, Particle& particle) override {
        entries.push_back(system.WorldPosition(particle).x);
        // Tests the entry just added, so the particle dies in the very call that reports it.
        if (entries.back() > 3) particle.Kill();
    }
};

TEST(Particles, EnteringAListedColliderIsReportedOnce) {
    // Has to come before the world is loaded, as its content names Sentry.
    RegisterComponents<Sentry>();
    Fountain fountain("bursts: [{}], speed: 6, lifetime: 5, shape: {arc: 0}, triggers: [near, far]", R"(
    Sentry: {}
    children:
      near: {position: [1, 0], CircleCollider: {radius: 0.25, isTrigger: true}}
      unlisted: {position: [2, 0], CircleCollider: {radius: 0.25, isTrigger: true}}
      far: {position: [4, 0], CircleCollider: {radius: 0.25}})");
    fountain.RunSeconds(1);
    // The particle moves 6 / 60 = 0.1 a frame. The near circle begins at 0.75, so the first
    // position inside is 0.8, and likewise 3.8 for 3.75. The far one is reported without being a
    // trigger; being listed is what counts.
    EXPECT_THAT(fountain.object->Get<Sentry>()->entries,
                ElementsAre(FloatNear(0.8f, 0.01f), FloatNear(3.8f, 0.01f)));
    // It would live for 5 seconds, so only the kill explains an empty system.
    EXPECT_EQ(fountain.Count(), 0u);
}

TEST(Particles, PlayingAndReuseAllocateNothingAfterTheFirstFrame) {
    Fountain fountain(
        "rate: 90, bursts: [{count: 9}], loop: true, duration: 0.3, lifetime: [0.1, 1], colors: [blood]");
    const auto reuse = [&] {
        fountain.object->SetActive(false);
        fountain.object->RestoreAuthored();
        fountain.object->SetActive(true);
    };
    // One reuse and one frame go ahead of the count, so that whatever is set up once is already
    // there.
    reuse();
    fountain.RunFrames();
    const auto before = AllocationCount();
    fountain.RunSeconds(5);
    reuse();
    EXPECT_EQ(AllocationCount(), before);
    // No frame has run since the reuse, so nothing may be left over from the earlier play.
    EXPECT_EQ(fountain.Count(), 0u);
}

TEST(Particles, LoadingRejectsSettingsThatCannotWork) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"lifetime: [2, 1]", "lower end first"},
        {"duration: 0", "'duration'"},
        {"bursts: [{time: 0.5, cycles: 9}]", "every cycle"},
    };
    for (const auto& [fields, message] : cases) {
        // Looks for a part of the message in any of the errors, so others may stand beside it.
        EXPECT_THAT(ContentErrors(Emitter(fields)), Contains(HasSubstr(message))) << fields;
    }
}

}  // namespace
