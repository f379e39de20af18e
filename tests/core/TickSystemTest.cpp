/*
 * Runs a world with one TickSystem for 60 frames at several time scales and compares how often its
 * three static channels were raised.
 */
#include "core/TickSystem.h"
#include "engine/base/Time.h"
#include "support/TestWorld.h"

namespace {

/// Counts the raises of one channel.
struct TickCounter {
    explicit TickCounter(Signal<>& channel) { channel.Subscribe<&TickCounter::Count>(*this, subscription); }
    void Count() { ++ticks; }

    Subscription subscription;
    int ticks = 0;
};

TEST(TickSystem, AChannelFiresAtMostOnceAFrameAndDropsTheRemainder) {
    // Counts stand in the order general, bullet, physics. Halving the scale halves 60 bullet ticks
    // to 30, while 12 still gives 60, one for each frame.
    const struct {
        float timeScale;
        std::array<int, 3> ticksIn60Frames;
    } cases[] = {{1.1f, {15, 60, 20}}, {0.55f, {8, 30, 10}}, {12, {60, 60, 60}}, {0, {0, 0, 0}}};
    for (const auto& [timeScale, expected] : cases) {
        TestWorld world("scenes: {test: {ticks: {TickSystem: {}}}}");
        TickCounter general(TickSystem::OnTickAction);
        TickCounter bullet(TickSystem::OnTickActionBullet);
        TickCounter physics(TickSystem::OnTickActionPhysic);
        Time::SetScale(timeScale);
        world.RunFrames(60);
        EXPECT_EQ((std::array{general.ticks, bullet.ticks, physics.ticks}), expected) << timeScale;
    }
}

}  // namespace
