/*
 * Checks three diagnostic helpers: the tuner that picks a performance tier and lowers the engine's
 * settings to it, the counter that turns a frame's length into frames a second, and the log that
 * keeps its newest text. Tiers and frame rates are tested as plain function results, while the low
 * tier is applied to a small world and read back from the engine's global settings.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/ui/text/Utf8.h"
#include "interface/diagnostics/ConsoleToLogGui.h"
#include "interface/diagnostics/FPSCounterText.h"
#include "interface/diagnostics/PerformanceTuner.h"
#include "support/TestWorld.h"

namespace {

using Tier = PerformanceTuner::PerformanceTier;

struct TierCase {
    Machine machine;
    Tier expected;
};

TEST(PerformanceTuner, DetectsTheTierFromTheMachine) {
    constexpr PlatformKind phone = PlatformKind::Mobile;
    constexpr PlatformKind desktop = PlatformKind::Desktop;
    // Several cases sit at a limit: on a phone 3000 MB is still low and 3001 is not, and on a
    // desktop 512 MB of graphics memory gives Mid but 1024 gives High. A graphics memory of 0 does
    // not hold the desktop back.
    const TierCase cases[] = {
        {{phone, 3000, 0, 8, 50}, Tier::LowEnd},    {{phone, 3001, 0, 8, 35}, Tier::Mid},
        {{phone, 8000, 0, 6, 50}, Tier::LowEnd},    {{phone, 8000, 0, 8, 25}, Tier::LowEnd},
        {{desktop, 8000, 512, 8, 50}, Tier::Mid},   {{desktop, 8000, 0, 8, 50}, Tier::High},
        {{desktop, 8000, 1024, 8, 45}, Tier::High}, {{desktop, 8000, 1024, 8, 44}, Tier::Mid},
    };
    for (const TierCase& each : cases) {
        EXPECT_EQ(PerformanceTuner::ResolveTier(Tier::Auto, true, each.machine), each.expected)
            << each.machine.memoryMegabytes << " MB, " << each.machine.graphicsMemoryMegabytes
            << " MB of graphics";
    }
    const Machine weakPhone{phone, 1000, 0, 2, 25};
    // By its memory this phone would be LowEnd, so the false alone makes it Mid. A tier named
    // outright wins over the machine.
    EXPECT_EQ(PerformanceTuner::ResolveTier(Tier::Auto, false, weakPhone), Tier::Mid);
    EXPECT_EQ(PerformanceTuner::ResolveTier(Tier::High, true, weakPhone), Tier::High);
}

constexpr std::string_view lowEndYaml = R"(
scenes:
  test:
    sparks:
      active: false
      ParticleSystem: {sprites: [feather], rate: 100, maxParticles: 1000, lifetime: [1, 2]}
    few_sparks: {ParticleSystem: {sprites: [feather], rate: 10, maxParticles: 40}}
    walker: {Animator: {}}
    tuner:
      PerformanceTuner: {tier: LowEnd, lowEndRenderScale: 0.5, lowEndFixedDeltaTime: 0.02, lowEndVelocityIterations: 0}
)";

TEST(PerformanceTuner, LowEndForcedOnADesktopLowersEverythingThatTheEngineHas) {
    TestWorld world(lowEndYaml);
    // The scene asks for 0.5, 0.02 and 0 but gets 0.7, 0.03 and 1: values that are too low are
    // raised.
    EXPECT_FLOAT_EQ(Rendering::RenderScale(), 0.7f);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.03f);
    EXPECT_EQ(Physics::CurrentSettings().velocityIterations, 1);
    EXPECT_EQ(Physics::CurrentSettings().positionIterations, 2);
    EXPECT_FALSE(Screen::VerticalSync());

    const ParticleSystem& sparks = world.Get<ParticleSystem>("sparks");
    // Tuned although inactive: 1000 is capped at 256, and rate and lifetimes are scaled by 0.6. At
    // 40, few_sparks lies below the cap and keeps its number.
    EXPECT_EQ(sparks.maxParticles, 256);
    EXPECT_FLOAT_EQ(sparks.rate, 60);
    EXPECT_FLOAT_EQ(sparks.lifetime.min, 0.6f);
    EXPECT_FLOAT_EQ(sparks.lifetime.max, 1.2f);
    EXPECT_EQ(world.Get<ParticleSystem>("few_sparks").maxParticles, 40);
    EXPECT_TRUE(world.Get<Animator>("walker").cullOutOfView);
}

TEST(FPSCounterText, CountsFramesASecondAndNeverDividesByNothing) {
    EXPECT_EQ(FPSCounterText::FramesPerSecond(0), 0);
    EXPECT_EQ(FPSCounterText::FramesPerSecond(1.0f / 60), 60);
    // 1 / 0.021 is about 47.6, so the result is rounded, not cut off.
    EXPECT_EQ(FPSCounterText::FramesPerSecond(0.021f), 48);
}

TEST(ConsoleToLogGui, KeepsTheNewestTextAndCutsBetweenCharacters) {
    using DebugStuff::ConsoleToLogGui;
    ConsoleToLogGui console;
    ConsoleToLogGui::myLog = std::string(1000, 'o');
    console.Log(std::string(4001, 'n'), {}, Log::Level::Info);
    EXPECT_EQ(ConsoleToLogGui::myLog, std::string(4000, 'n'));

    std::string accents;
    for (int i = 0; i < 2600; ++i) accents += "è";
    ConsoleToLogGui::myLog.clear();
    console.Log(accents, {}, Log::Level::Info);
    console.Log(accents, {}, Log::Level::Info);
    // 5200 characters of two bytes each went in. The limit counts characters, not bytes, and the
    // cut falls between two of them.
    EXPECT_EQ(Utf8::Length(ConsoleToLogGui::myLog), 4000);
    EXPECT_EQ(ConsoleToLogGui::myLog.substr(0, 2), "è");
    EXPECT_EQ(ConsoleToLogGui::myLog.back(), "è"[1]);
    // The log is static and would otherwise carry over into later tests.
    ConsoleToLogGui::myLog.clear();
}

}  // namespace
