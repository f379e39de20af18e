#include <gtest/gtest.h>

#include <ostream>

#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "player/Player.h"
#include "support/TestGame.h"
#include "weapons/damage/HitReceiver.h"
#include "weapons/gun/Weapon.h"

namespace {

/// The order in which the parish's two bosses are struck down, and how long after the first the second is.
struct Ending {
    const char* first;
    const char* second;
    float gap;  // seconds
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.first << " then " << ending.second << " after " << ending.gap << " s";
}

class RegretAndToil : public testing::TestWithParam<Ending> {};

/// However the pair dies, each plays its death through and is gone, and nothing is left holding the wave.
TEST_P(RegretAndToil, BothDieWhicheverFallsFirst) {
    const Ending ending = GetParam();
    TestGame game;
    game.EnterQuietArena();
    Weapon::instance->SetEnabled(false);
    const Vec2 above = Player::instance->Position() + Vec2{0, 5};
    Enemy& first = game.SpawnEnemy(ending.first, above + Vec2{-3, 0});
    Enemy& second = game.SpawnEnemy(ending.second, above + Vec2{3, 0});
    const auto heal = [] { Player::instance->hp = Player::instance->hpMax; };
    ASSERT_TRUE(game.RunUntil([&] { return heal(), first.state == Enemy::State::Move; }, 5));
    ASSERT_TRUE(game.RunUntil([&] { return heal(), second.state == Enemy::State::Move; }, 5));

    const LifeRef<Enemy> one = &first;
    const LifeRef<Enemy> other = &second;
    // Blow after blow, as a boss takes less from each that is larger than its share.
    const auto strike = [](Enemy& enemy) {
        for (int i = 0; i < 100 && enemy.state != Enemy::State::Dying && !enemy.dead; ++i)
            enemy.hitReceiver->ApplyHit(enemy.hpMax, false);
    };
    strike(first);
    (void)game.RunUntil([&] { return heal(), false; }, ending.gap);
    if (other && ending.gap > 2) {
        EXPECT_TRUE(other->otherBossDied);
        EXPECT_FALSE(other->untargettable);
    }
    if (other) strike(*other);

    EXPECT_TRUE(game.RunUntil([&] { return heal(), !one && !other; }, 30));
    EXPECT_TRUE(WaveHandler::instance->enemies.empty());
    EXPECT_EQ(game.log.warnings, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(HollowParish, RegretAndToil,
                         testing::Values(Ending{"rimpianto", "fatica", 6}, Ending{"fatica", "rimpianto", 6},
                                         Ending{"rimpianto", "fatica", 0.5f},
                                         Ending{"fatica", "rimpianto", 0.5f},
                                         Ending{"rimpianto", "fatica", 0}),
                         [](const auto& info) {
                             return std::string(info.param.first) + "_first_" +
                                    std::to_string(static_cast<int>(info.param.gap * 10));
                         });

}  // namespace
