#include "core/run/WaveHandler.h"
#include "engine/base/Time.h"
#include "items/drops/DropItemPickup.h"
#include "items/shop/ItemSelection.h"
#include "support/TestGame.h"

namespace {

/// How long a player who never touches the controls lives, or nothing if the wave is won.
std::optional<double> SecondsAliveStandingStill(const Venue& venue) {
    TestGame game;
    game.EnterWave(venue);
    const double start = Time::Now();
    const auto isOver = [&] {
        return Player::instance->isDead || ItemSelection::instance->shopOpened ||
               DropItemPickup::instance->opened || WaveHandler::instance->currentWave != venue.wave;
    };
    EXPECT_TRUE(game.RunUntil(isOver, 300));
    return Player::instance->isDead ? std::optional(Time::Now() - start) : std::nullopt;
}

TEST(Balance, TheFirstWaveLeavesTimeToLearnButTheRestKillWhoeverStandsStill) {
    for (const int stage : {0, 1}) {
        SCOPED_TRACE(stage);
        EXPECT_GT(SecondsAliveStandingStill({.stage = stage}).value_or(300), 15);
        EXPECT_TRUE(SecondsAliveStandingStill({.wave = 1, .stage = stage}));
        EXPECT_TRUE(SecondsAliveStandingStill({.wave = WaveHandler::bossWave, .stage = stage}));
    }
}

}  // namespace
