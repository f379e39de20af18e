/*
 * Gathers the enemies and bosses that the loaded game's levels and handlers can place, then fights
 * them one game at a time. RunCast loads a throwaway game and returns a Cast, which both tests
 * loop over. The first test has an enemy go through its attacks and be shot down; the second
 * enters a boss wave, kills whatever is alive and waits for IsWaveOver. A warning that mentions
 * the failsafe fails either test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/run/DifficultyHandler.h"
#include "core/run/LevelSO.h"
#include "interface/endings/VicotryScreenHandler.h"
#include "items/upgrades/MutationHandler.h"
#include "support/Yard.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// Who the run can place, and the level whose boss wave brings each boss.
struct Cast {
    // These pointers are used after the game that RunCast loaded is gone, so templates must
    // outlive any one game.
    std::vector<const Template*> enemies;
    std::vector<std::pair<const Template*, int>> bosses;
};

/// Read from the loaded game, so that whatever a level comes to list is held to the same rules.
Cast RunCast() {
    const TestGame game;
    Cast cast;
    // Skips null, templates without an Enemy at their root, and repeats. As the first sighting
    // wins, a boss listed by levels 0 and 2 is paired with level 0.
    const auto add = [&](const Template* kind, int level) {
        const Enemy* enemy = kind ? kind->Root().Get<Enemy>() : nullptr;
        if (!enemy || std::ranges::count(cast.enemies, kind) > 0) return;
        cast.enemies.push_back(kind);
        if (enemy->IsBoss()) cast.bosses.emplace_back(kind, level);
    };
    const WaveHandler& director = *WaveHandler::instance;
    for (int index = 0; index < std::ssize(director.levels); ++index) {
        const LevelSO& level = *director.levels[index];
        for (const auto* list :
             {&level.enemiesFirstWave, &level.enemiesSecondWave, &level.smallEnemies, &level.mediumEnemies,
              &level.ultraEnemies, &level.addEnemiesOnPrefCheck, &level.bosses}) {
            for (const Template* kind : *list) add(kind, index);
        }
        add(level.secondBoss, index);
    }
    for (const auto* list :
         {&DifficultyHandler::instance->currentEnemies, &DifficultyHandler::instance->enemyAddAtDifficulty}) {
        for (const Template* kind : *list) add(kind, 0);
    }
    add(Spawnables::instance->plagueCapsule, 0);
    add(director.finalBoss, std::ssize(director.levels) - 1);
    return cast;
}

bool IsWaveOver() {
    return MutationHandler::instance->choosing || VicotryScreenHandler::instance->talking;
}

TEST(RunCast, EachOneAttacksAndCanBeShotDownWithoutTheFailsafe) {
    const Cast cast = RunCast();
    ASSERT_FALSE(cast.bosses.empty());
    for (const Template* kind : cast.enemies) {
        SCOPED_TRACE(kind->name);
        YardGame game;
        Bout bout{game, game.SpawnFoe(*kind)};
        if (!bout.enemy.reference->attacks.empty()) bout.RunThroughItsAttacks();
        bout.ShootDown();
        EXPECT_THAT(game.log.warnings, testing::Each(Not(HasSubstr("Failsafe"))));
    }
}

// However its bosses fall, all at once here, and whatever they leave to say.
TEST(RunCast, EachBossLetsItsWaveEnd) {
    for (const auto& [boss, level] : RunCast().bosses) {
        SCOPED_TRACE(boss->name);
        TestGame game;
        WaveHandler& director = *WaveHandler::instance;
        director.finalBoss = boss;  // in place of whichever the level would choose
        director.useFinalBoss = true;
        Weapon::instance->canShoot = false;
        Player::instance->untouchable = true;
        Stats::instance->kills = 1;
        game.EnterWave({.level = level, .wave = WaveHandler::bossWave});
        ASSERT_TRUE(game.RunUntil([&] { return director.spawnedBoss; }, 30));
        game.RunSeconds(1);

        // Runs as the condition of RunUntil, so it strikes again at each check and catches enemies
        // that arrive late. It walks a copy, since a death may change director.enemies during the
        // loop.
        const auto killEveryone = [&] {
            for (const Ref<Enemy>& enemy : std::vector(director.enemies)) {
                if (enemy) enemy->Die(false);
            }
            return IsWaveOver();
        };
        // A boss with a talkingObject must hold the wave open while its speakers live, however
        // often the enemies are killed. Destroying what is in lastWords then lets the wave end.
        if (boss->Root().Get<Enemy>()->reference->talkingObject) {
            EXPECT_FALSE(game.RunUntil(killEveryone, 10)) << "the wave is over before its last words";
            for (const Ref<SceneObject>& speaker : std::vector(director.lastWords)) {
                if (speaker) Destroy(*speaker);
            }
        }
        EXPECT_TRUE(game.RunUntil(killEveryone, 60));
        EXPECT_THAT(game.log.warnings, testing::Each(Not(HasSubstr("Failsafe"))));
    }
}

}  // namespace
