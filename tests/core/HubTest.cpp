/*
 * These tests play the opening of a run, from waking in the coffin to leaving through the exit,
 * with keyboard, gamepad and mouse. They follow it through the player's state, the fader's cover
 * and the saved preferences, which also carry unlocks and the retry flag from one launch to the
 * next.
 */
#include "core/presentation/Fader.h"
#include "core/run/CoffinHandler.h"
#include "core/run/WaveHandler.h"
#include "core/unlocks/UnlockableSO.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "interface/Achievements.h"
#include "interface/SaveKeys.h"
#include "support/TestGame.h"

namespace {

bool IsAwake() {
    return Player::instance->graphic->IsActive() && !Player::instance->stopAllMovement;
}

/// Plays a newcomer: confirms, heads right and jumps now and then, until the screen has gone dark.
void LeaveTheHub(TestGame& game, auto confirmAndJump, const std::function<void()>& headRight) {
    game.AwaitWakeMenu();
    game.Tap(confirmAndJump);
    game.RunSeconds(0.5f);
    game.Tap(confirmAndJump);
    ASSERT_TRUE(game.RunUntil(IsAwake, 2.1f));
    EXPECT_TRUE(Achievements::instance->wakeUp->IsUnlocked());

    headRight();
    // Each round takes at least 1.2 s, and the tenth jump is the last one allowed, so a player
    // stuck on the way fails the test instead of looping forever.
    for (int jumps = 0; Fader::instance->Cover() < 1; ++jumps) {
        ASSERT_LT(jumps, 10) << "stuck at " << Player::instance->Position().x;
        game.RunSeconds(1.2f);
        game.Tap(confirmAndJump);
    }
    EXPECT_TRUE(game.RunUntil([] { return !WaveHandler::instance->isInPile; }, 3));
}

TEST(HubTest, AKeyboardLeadsOutAndTheUnlockOutlastsTheLaunch) {
    const TempFolder folder;
    const GameSetup setup{.options = {.preferencesFile = folder.path / "save"}};
    {
        // The inner scope ends the first game before the second one opens the same save.
        TestGame game(setup);
        EXPECT_FALSE(Achievements::instance->wakeUp->IsUnlocked());
        LeaveTheHub(game, Key::Space, [&] { game.Hold(Key::D); });
    }
    const TestGame nextLaunch(setup);
    EXPECT_TRUE(Achievements::instance->wakeUp->IsUnlocked());
}

TEST(HubTest, AGamepadLeadsOut) {
    TestGame game;
    LeaveTheHub(game, GamepadButton::South, [&] { game.Tilt({1, 0}); });
}

TEST(HubTest, TheCoffinHoldsThePlayerStillUntilAClickAndCanTakeItBack) {
    TestGame game;
    const auto expectHeldUntilClick = [&] {
        // The first five seconds let the camera settle; over the next five neither it nor the
        // player may move.
        game.RunSeconds(5);
        const Vec2 view = Camera::Main()->Position();
        game.RunSeconds(5);
        EXPECT_FALSE(IsAwake());
        EXPECT_EQ(Player::instance->Position(), CoffinHandler::instance->Position());
        EXPECT_NEAR(Distance(Camera::Main()->Position(), view), 0, 0.001f);
        game.Click({640, 50});
        game.RunSeconds(0.5f);
        game.Click({640, 50});
        EXPECT_TRUE(game.RunUntil(IsAwake, 2.1f));
    };
    expectHeldUntilClick();

    game.Hold(Key::A);
    game.RunSeconds(1);
    // The player has walked off for a second by now, so passing the same checks again proves that
    // it was brought back.
    CoffinHandler::instance->DEBUG_ForceReset = true;
    expectHeldUntilClick();
}

TEST(HubTest, TouchingTheExitTwiceStartsOneRun) {
    TestGame game;
    game.Wake();
    const Vec2 doorway = game.Object("exit").Position() + Vec2{0.5f, 0.55f};
    // The player enters, steps three units away and enters again, with a frame at each place so
    // that every touch is noticed.
    for (const Vec2 place : {doorway, doorway - Vec2{3, 0}, doorway}) {
        Player::instance->PlaceAt(place);
        game.RunFrames(1);
    }
    Player::instance->PlaceAt(doorway);
    game.RunSeconds(3.8f);
    // After 3.8 s the run is not yet counted; a second later the count is exactly 1, where a
    // second start would have made it 2.
    EXPECT_EQ(Preferences::GetInt(SaveKeys::runs), 0);
    game.RunSeconds(1);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::runs), 1);
    EXPECT_FALSE(WaveHandler::instance->thePile);
}

TEST(HubTest, ARetrySkipsTheHubUnseen) {
    TestGame game({.preferences = {{SaveKeys::restarting, 1}}});
    EXPECT_FALSE(WaveHandler::instance->thePile);
    // The flag is used up at the start, so it does not linger in the save.
    EXPECT_EQ(Preferences::GetInt(SaveKeys::restarting), 0);
    game.RunSeconds(0.5f);
    EXPECT_EQ(Fader::instance->Cover(), 1);

    ASSERT_TRUE(game.RunUntil(IsAwake, 4));
    EXPECT_EQ(game.Get<CameraConfiner>("camera").bounds->Object().name, "run_bounds");
}

}  // namespace
