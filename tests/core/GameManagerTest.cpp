/*
 * These tests run the whole game and check what the manager governs: time scale, camera shake,
 * music, pickups, difficulty, restarts and damage to all enemies. Most share a fixture that starts
 * a fresh game for each test. Where an effect takes time, the test steps frames or seconds and
 * looks both before and after the moment of change.
 */
#include "core/GameManager.h"
#include "core/Stats.h"
#include "core/presentation/CrossFaderHelper.h"
#include "core/presentation/Fader.h"
#include "core/presentation/HitFlash.h"
#include "core/unlocks/AchievementHandler.h"
#include "core/unlocks/UnlockableSO.h"
#include "enemies/Enemy.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/base/Time.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/SpriteRenderer.h"
#include "interface/SaveKeys.h"
#include "interface/endings/DeathScreen.h"
#include "interface/endings/VicotryScreenHandler.h"
#include "interface/hud/Combo.h"
#include "support/SoundWatch.h"
#include "support/TestGame.h"
#include "weapons/gun/Weapon.h"

namespace {

class Manager : public testing::Test {
protected:
    TestGame game;
    // Bound once, after the game above has created the manager. A restart can replace that
    // manager, so tests that restart read the instance anew afterwards.
    GameManager& manager = *GameManager::instance;
};

TEST_F(Manager, HitStopsDoNotQueue) {
    manager.Freeze(0);
    EXPECT_EQ(Time::Scale(), 1);
    manager.Freeze(0.1f);
    manager.Freeze(1);
    // At 60 frames a second, 5 frames are 0.083 s, still within the first stop of 0.1 s, and 8 are
    // 0.133 s, past it. Had the second call queued or replaced the first, time would still stand
    // still at the end.
    game.RunFrames(5);
    EXPECT_EQ(Time::Scale(), 0);
    game.RunFrames(3);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(HitStop, LeavesTheTimeScaleOfAScreenThatOpenedMeanwhile) {
    const std::pair<void (*)(), float> screens[] = {
        {[] { DeathScreen::instance->ShowDeathScreen(); }, 0},
        {[] { VicotryScreenHandler::instance->StartAnimation(VicotryScreenHandler::Ending::King); }, 0.01f},
    };
    for (const auto& [open, timeScale] : screens) {
        TestGame game;
        const float step = Time::FixedStep();
        GameManager::instance->Freeze(0.1f);
        open();
        // The hit stop runs out within this span. When it ends it must not put the scale back to
        // 1, since the screen has set its own by then.
        game.RunSeconds(0.2f);
        EXPECT_EQ(Time::Scale(), timeScale);
        EXPECT_EQ(Time::FixedStep(), step);
    }
}

TEST_F(Manager, ShakesOnlyWhenTheSettingIsOn) {
    for (const int setting : {0, 1}) {
        Preferences::SetInt(SaveKeys::screenShake, setting);
        manager.ShakeCamera(2, 1, 0.2f);
        // The requested amplitude of 2 arrives as 2 * 1.2 = 2.4. The shake lasts 0.2 s, so it is
        // over after the 0.25 s below.
        EXPECT_FLOAT_EQ(manager.virtualCameraNoise->amplitude, setting ? 2.4f : 0);
        game.RunSeconds(0.25f);
        EXPECT_EQ(manager.virtualCameraNoise->amplitude, 0);
    }
}

TEST_F(Manager, MusicThatIsAlreadyOnKeepsItsPitch) {
    const Music* piece = &game.Find<Music>("lamento");
    manager.PlayMusic(piece, 0.8f);
    manager.PlayMusic(nullptr);
    EXPECT_FALSE(manager.musicPlayer->IsPlaying());
    // The stop in between does not make the piece new: it resumes at 0.8, and the 0.4 asked for
    // here is ignored.
    manager.PlayMusic(piece, 0.4f);
    EXPECT_TRUE(manager.musicPlayer->IsPlaying());
    EXPECT_EQ(manager.musicPlayer->pitch, 0.8f);
}

TEST_F(Manager, OnlyAFreshPressPicksUpAGun) {
    game.Press(Key::E);
    // The key is already down when the gun comes within reach, so holding it must not count. The
    // release needs a frame of its own before the tap can register as a new press.
    manager.insideWeapon = Weapon::instance->weapon;
    game.RunFrames(3);
    EXPECT_FALSE(manager.canPickupWeapon);
    game.Release(Key::E);
    game.RunFrames();
    game.Tap(Key::E);
    EXPECT_TRUE(manager.canPickupWeapon);
    EXPECT_FALSE(manager.pressedInteract);
}

TEST_F(Manager, TheThirdCriticalHitInARowEarnsTheOctopus) {
    for (const int hits : {2, 3}) {
        manager.critHit = hits;
        game.RunFrames();
        EXPECT_EQ(AchievementHandler::instance->octopusMask->IsUnlocked(), hits == 3);
    }
}

TEST_F(Manager, ARestartKeepsTheDifficultyAndUnfreezesTime) {
    manager.ChangeDifficulty();
    // Five seconds far outlast the two frames run below, so only the restart can have brought the
    // scale back to 1.
    manager.Freeze(5);
    manager.Restart();
    game.RunFrames(2);
    EXPECT_EQ(GameManager::instance->difficulty, 2);
    EXPECT_EQ(Time::Scale(), 1);
}

// The difficulty button shows only normal and hard, so a save's other numbers must play as one of them.
TEST(ManagerOnASave, ReadsAnyStoredDifficultyAsNormalOrHard) {
    // Only exactly 2 plays as hard. Fractions, negatives and 1e38, which no int can hold, all fall
    // back to 1.
    const std::pair<float, float> cases[] = {{0, 1}, {1, 1}, {2, 2}, {-1, 1}, {0.5f, 1}, {7, 1}, {1e38f, 1}};
    for (const auto& [stored, played] : cases) {
        TestGame game;
        Preferences::SetFloat(SaveKeys::lastDifficulty, stored);
        GameManager::instance->Restart();
        game.RunFrames(2);
        EXPECT_EQ(GameManager::instance->difficulty, played) << stored;
    }
}

TEST_F(Manager, RestartingTheGameOpensASceneThatExists) {
    // The reference turns false once its object is destroyed, which shows that the old scene was
    // really replaced.
    const Ref<GameManager> before = &manager;
    manager.RestartGame();
    game.RunFrames(2);
    EXPECT_FALSE(before);
}

TEST_F(Manager, ResettingTheStatsSparesThoseThatLast) {
    Stats& stats = *Stats::instance;
    stats.gems = stats.antiGems = stats.thickSkin = manager.critHit = 2;
    stats.damageMulti = 3;
    Combo::instance->combo = 4;
    stats.ResetStatsToDefault();
    EXPECT_EQ(Combo::instance->combo, 0);
    // The damage multiplier returns to 1, its neutral value, while the counts return to 0.
    EXPECT_EQ(std::tuple(stats.gems, stats.damageMulti, stats.rangeFlat, manager.critHit),
              std::tuple(0, 1, 0, 0));
    EXPECT_EQ(std::tuple(stats.antiGems, stats.thickSkin), std::tuple(2, 2));
}

TEST_F(Manager, ThePlayerBlinksRedBelowAQuarterOfItsHealth) {
    game.Wake();
    Player& player = *Player::instance;
    const SpriteRenderer& body = *player.Object().GetInChildren<HitFlash>()->graphic;
    for (const float share : {0.26f, 0.24f}) {
        const auto isRed = [&] {
            // Health is written again before every look, so nothing that changes it in the
            // meantime can move the share across the limit.
            player.hp = player.hpMax * share;
            return body.color == Color::red;
        };
        EXPECT_EQ(game.RunUntil(isRed, 3), share < 0.25f);
    }
}

TEST_F(Manager, TheLastOfFourWipesParalysesTheWorldAndBringsThePlaguesEnding) {
    game.Wake();
    const SoundWatch sounds;
    // Unscaled time is needed because the world ends up slowed to 0.05. The expected length is
    // three gaps of 1.2 s and a last stretch of 9 s, 12.6 s in all.
    const double start = Time::UnscaledNow();
    CrossFaderHelper::instance->CallFaderAnimator(0, {}, 3, true);
    ASSERT_TRUE(game.RunUntil([] { return Fader::instance->canFade; }, 20));
    EXPECT_EQ(std::ranges::count(sounds.names, "wipe"), 4);
    EXPECT_NEAR(Time::UnscaledNow() - start, 3 * 1.2 + 9, 0.2);
    EXPECT_EQ(Time::Scale(), 0.05f);
    EXPECT_EQ(FindFirst<ColorGrading>()->saturation, -100);

    game.RunSeconds(2.1f);
    EXPECT_EQ(Fader::instance->Cover(), 1);
    EXPECT_EQ(VicotryScreenHandler::instance->currentEnding, VicotryScreenHandler::Ending::ThePlague);
}

TEST_F(Manager, DamageToAllReachesThoseBehindOneThatDies) {
    game.EnterQuietArena();
    // A firing weapon could add damage of its own and spoil the exact 90 expected below.
    Weapon::instance->SetEnabled(false);
    const Vec2 above = Player::instance->Position() + Vec2{0, 3};
    std::vector<Enemy*> enemies;
    for (const float x : {-2.0f, 0.0f, 2.0f})
        enemies.push_back(&game.SpawnEnemy("weeper", above + Vec2{x, 0}));
    // The first in line dies from the 10 damage, so the pass over the enemies has to carry on past
    // a death to reach the other two.
    for (Enemy* enemy : enemies) enemy->hp = enemy == enemies.front() ? 1 : 100;

    GameManager::DealDamageToAllEnemies(10);
    EXPECT_LE(enemies[0]->hp, 0);
    EXPECT_EQ(enemies[1]->hp, 90);
    EXPECT_EQ(enemies[2]->hp, 90);
    EXPECT_EQ(GameManager::FindNearestEnemy(enemies[2]->Position()), enemies[2]);
}

}  // namespace
