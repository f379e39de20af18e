#include "core/run/WaveHandler.h"
#include "engine/base/Time.h"
#include "items/drops/DropItemPickup.h"
#include "items/shop/ItemSelection.h"
#include "support/TestGame.h"

namespace {

/// How long a player who never touches the controls lives, or nothing if the wave is won.
std::optional<double> SecondsAliveStandingStill(const Venue& venue, uint64_t seed) {
    TestGame game({.options = {.seed = seed}});
    game.EnterWave(venue);
    const double start = Time::Now();
    const auto isOver = [&] {
        return Player::instance->isDead || ItemSelection::instance->shopOpened ||
               DropItemPickup::instance->opened || WaveHandler::instance->currentWave != venue.wave;
    };
    EXPECT_TRUE(game.RunUntil(isOver, 300)) << "seed " << seed;
    return Player::instance->isDead ? std::optional(Time::Now() - start) : std::nullopt;
}

// A still player is a matter of chance, so each map is tried on several draws of the enemies: the first wave
// never kills sooner than 15 s, the second kills nearly every time, and the boss always does.
TEST(Balance, TheFirstWaveLeavesTimeToLearnButTheRestKillWhoeverStandsStill) {
    constexpr uint64_t draws = 10;
    constexpr int secondWaveWinsAllowed = 2;
    for (const int stage : {0, 1}) {
        SCOPED_TRACE(stage);
        int secondWaveWins = 0;
        for (uint64_t seed = 1; seed <= draws; ++seed) {
            EXPECT_GT(SecondsAliveStandingStill({.stage = stage}, seed).value_or(300), 15) << "seed " << seed;
            if (!SecondsAliveStandingStill({.wave = 1, .stage = stage}, seed)) ++secondWaveWins;
            EXPECT_TRUE(SecondsAliveStandingStill({.wave = WaveHandler::bossWave, .stage = stage}, seed))
                << "seed " << seed;
        }
        EXPECT_LE(secondWaveWins, secondWaveWinsAllowed);
    }
}

}  // namespace
