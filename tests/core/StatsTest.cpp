/*
 * Checks the player's stat block alone in an otherwise empty scene: stacking bonuses and their
 * removal, limits, rest times, and what a new run starts with. Each test changes fields or calls
 * methods on the current instance, then lets frames or seconds pass where the effect needs time.
 */
#include "core/Stats.h"
#include "engine/preferences/Preferences.h"
#include "interface/SaveKeys.h"
#include "support/TestWorld.h"

namespace {

class StatBlock : public testing::Test {
protected:
    TestWorld world{"scenes: {test: {stats: {Stats: {}}}}"};
    Stats& stats = *Stats::instance;
};

TEST_F(StatBlock, StacksStopAtTheirLimitsAndComeOffWithoutTouchingOtherBonuses) {
    const struct {
        void (Stats::*add)();
        void (Stats::*remove)();
        float Stats::*stat;
        // The whole gain expected from twelve calls, limit included: a multiplier of 1 ends at
        // 1.24 in the first case.
        float gainOfTwelve;
    } cases[] = {
        {&Stats::IncreaseDamageOnHit, &Stats::ResetDamageWave, &Stats::damageMulti, 0.24f},
        {&Stats::IncreaseDamageOnLifesteal, &Stats::ResetDamageWaveLeach, &Stats::damageMulti, 0.2f},
        {&Stats::IncreaseFirerateOnShoot, &Stats::ResetFirerate, &Stats::firerateMultiplier, 1.44f},
        {&Stats::IncreaseFirerateDodge, &Stats::ResetFirerateDodge, &Stats::firerateMultiplier, 0.3f},
    };
    stats.sanguigneCrescendo = stats.spiritualConversion = 1;
    // The second wave must gain as much as the first, which fails if removal takes the bonus off
    // but leaves the stacks counted.
    for (int wave = 0; wave < 2; ++wave) {
        for (const auto& [add, remove, stat, gainOfTwelve] : cases) {
            stats.*stat = 1;
            for (int i = 0; i < 12; ++i) std::invoke(add, stats);
            EXPECT_NEAR(stats.*stat, 1 + gainOfTwelve, 1e-4f);
            // Stands for a bonus from elsewhere. In the first case 1.74 must drop to 1.5, so
            // removal subtracts its own share and does not reset the multiplier to 1.
            stats.*stat += 0.5f;
            std::invoke(remove, stats);
            EXPECT_NEAR(stats.*stat, 1.5f, 1e-4f);
        }
    }
}

TEST_F(StatBlock, CapsHoldFromTheNextFrame) {
    // All three values are set outside their limits and are expected at the nearest limit after
    // one frame.
    stats.dodgeChance = -0.2f;
    stats.bandages = 6;
    stats.rechargeMultiplier = 0.01f;
    world.RunFrames();
    EXPECT_EQ(stats.dodgeChance, 0);
    EXPECT_EQ(stats.bandages, 5);
    EXPECT_EQ(stats.rechargeMultiplier, 0.03f);
}

TEST_F(StatBlock, SlashesAndLifeStealRestApart) {
    // Despite its name, the call switches the flag off and starts its rest. The slash is back
    // within 0.25 s, while life steal is still resting then and returns by 0.35 s.
    stats.CanTrueSlash();
    EXPECT_TRUE(!stats.canTrueSlash && stats.canLifeSteal);
    stats.CanLifeSteal();
    world.RunSeconds(0.25f);
    EXPECT_TRUE(stats.canTrueSlash && !stats.canLifeSteal);
    world.RunSeconds(0.1f);
    EXPECT_TRUE(stats.canLifeSteal);
}

TEST_F(StatBlock, OnlyTheSavedClotsCarryIntoTheNextRun) {
    stats.gems = stats.antiGems = 50;
    Preferences::SetInt(SaveKeys::antiGems, 7);
    LoadScene("test");
    world.RunFrames();
    // The instance is read again, because the fixture's reference belongs to the scene before the
    // load.
    EXPECT_EQ(Stats::instance->gems, 0);
    EXPECT_EQ(Stats::instance->antiGems, 7);
}

}  // namespace
