/*
 * Opens the pause menu over the game's other screens and checks who owns the time scale, the
 * player's movement and the key presses while it is up and after it closes. TogglePause sends the
 * same key both ways, so each test follows it with PauseHandler::IsOpen to know which way it went.
 * The retry tests go through DeathScreen::RestartRun and watch the old WaveHandler disappear. The
 * last part checks the text that describes a gun.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/run/WaveHandler.h"
#include "engine/base/Names.h"
#include "engine/base/Time.h"
#include "interface/SaveKeys.h"
#include "interface/endings/DeathScreen.h"
#include "interface/endings/VicotryScreenHandler.h"
#include "interface/pause/PauseHandler.h"
#include "items/displays/PauseSelector.h"
#include "items/drops/DropItemPickup.h"
#include "items/shop/ItemSelection.h"
#include "items/upgrades/MutationHandler.h"
#include "items/upgrades/MutationSelector.h"
#include "player/PlayerSO.h"
#include "player/loadout/MaskSelector.h"
#include "support/TestGame.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

namespace {

// The screens that the menu may open over, each with the time scale that it keeps.
struct Under {
    const char* name;
    // Must leave the screen up and its time scale set within the two frames that the test runs
    // afterwards.
    void (*open)(TestGame& game);
    float timeScale;
};

void OpenMutations(TestGame&) {
    MutationHandler::instance->OpenMutationMenu();
}

void OpenFoundItem(TestGame&) {
    DropItemPickup::instance->itemFound = 1;
    DropItemPickup::instance->Open();
}

void OpenCutIn(TestGame&) {
    VicotryScreenHandler::instance->StartAnimation(VicotryScreenHandler::Ending::King);
}

void OpenEndScreen(TestGame& game) {
    Player::instance->Die();
    // The end screen follows the death by some frames. A failed assertion here leaves this helper
    // but not the test that called it.
    ASSERT_TRUE(game.RunUntil([] { return DeathScreen::instance->folder->IsActive(); }));
}

constexpr Under screens[] = {
    {"mutations", OpenMutations, 0},
    {"found item", OpenFoundItem, DropItemPickup::timeScale},
    {"ending cut-in", OpenCutIn, 0.01f},
    {"end screen", OpenEndScreen, 0},
};

void TogglePause(TestGame& game) {
    game.Tap(Key::Escape);
}

TEST(PauseMenu, ClosingGivesTheScreenBelowItsTimeAndItsHoldOnThePlayer) {
    for (const Under& under : screens) {
        SCOPED_TRACE(under.name);
        TestGame game;
        game.EnterQuietArena();
        under.open(game);
        game.RunFrames(2);
        // Set after the screen has opened, so the pause menu finds the hold in place. Closing must
        // put back what it found: a menu that simply released the player would fail here.
        Player::instance->stopAllMovement = true;  // as the director holds it between levels
        ASSERT_EQ(Time::Scale(), under.timeScale);

        TogglePause(game);
        ASSERT_TRUE(PauseHandler::IsOpen());
        EXPECT_EQ(Time::Scale(), 0);
        TogglePause(game);
        ASSERT_FALSE(PauseHandler::IsOpen());
        // A few frames give the screen below the chance to run again, so the values hold in play
        // and not merely at the moment of closing.
        game.RunFrames(3);
        EXPECT_EQ(Time::Scale(), under.timeScale);
        EXPECT_TRUE(Player::instance->stopAllMovement);
    }
}

// A screen that reads the confirm and the arrows itself, and what would give away a press that reached it.
struct Beneath {
    const char* name;
    void (*open)(TestGame& game);
    // Sums the screen up in a string, so that one comparison covers all that a stray press could
    // change.
    std::string (*state)();
};

// An arrow that got through could change the mask's name, and a confirm could open the list of
// masks, which adds " masks".
std::string LoadoutState() {
    return Player::instance->character->maskName +
           (MaskSelector::instance->folder->IsActive() ? " masks" : "");
}

// The hovered selector is printed as an address, so a move to another one shows even if both offer
// the same thing. The bullet count gives away a mutation that was taken.
std::string MutationsState() {
    const MutationHandler& menu = *MutationHandler::instance;
    const MutationSelector* hovered = menu.currentOverMutation.Get();
    return fmt::format("{} {} {}", menu.choosing, fmt::ptr(hovered), Weapon::instance->appliedBullets.size());
}

TEST(PauseMenu, ItsPressesReachNoScreenBeneathIt) {
    const Beneath screens[] = {
        {"loadout", [](TestGame& game) { game.AwaitWakeMenu(); }, LoadoutState},
        {"mutations", OpenMutations, MutationsState},
    };
    for (const Beneath& beneath : screens) {
        SCOPED_TRACE(beneath.name);
        TestGame game;
        // The mutation menu belongs to a run, while the loadout is shown before the player wakes,
        // so just one of the two rows enters the arena.
        if (beneath.open == OpenMutations) game.EnterQuietArena();
        beneath.open(game);
        game.RunSeconds(1);
        const std::string before = beneath.state();

        TogglePause(game);
        ASSERT_TRUE(PauseHandler::IsOpen());
        game.RunSeconds(0.6f);
        // Out along the pause menu and back to RESUME, which the confirm then presses.
        for (const Key key : {Key::RightArrow, Key::LeftArrow, Key::E, Key::Space}) {
            game.Tap(key);
            game.RunSeconds(0.3f);
            // Compared after each key, so that a failure names the press that got through.
            EXPECT_EQ(beneath.state(), before) << EnumName(key);
        }
        EXPECT_FALSE(PauseHandler::IsOpen()) << "the confirm was the pause menu's";
    }
}

TEST(PauseMenu, AfterASlowMotionTheRunGoesOnAtFullSpeedAndTheShopKeepsItShut) {
    TestGame game;
    game.EnterQuietArena();
    Time::SetScale(0.5f);
    TogglePause(game);
    game.RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    TogglePause(game);
    game.RunFrames(1);
    // No screen lies below this time, so closing returns to full speed and not to the 0.5 that was
    // there before.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Player::instance->stopAllMovement);

    ItemSelection::instance->OpenShop();
    game.RunFrames(2);
    TogglePause(game);
    EXPECT_FALSE(PauseHandler::IsOpen());
}

TEST(PauseMenu, RetryingFromItClosesItAndStartsTheRunAgain) {
    TestGame game;
    game.EnterQuietArena();
    TogglePause(game);
    PauseHandler::instance->OpenRestartPopup(1);
    DeathScreen::instance->RestartRun();
    EXPECT_FALSE(PauseHandler::IsOpen());
    // Asks for the popup's own switch. With the menu around it closed, IsActive would be false
    // whether or not the popup had been put away.
    EXPECT_FALSE(PauseHandler::instance->restartPopup->IsActiveSelf());
    // A pause asked for while the retry waits opens nothing, and so cannot hold the time that it waits on.
    TogglePause(game);
    EXPECT_FALSE(PauseHandler::IsOpen());
    TogglePause(game);
    // The reference goes empty when the old run's handler is destroyed, which marks the moment of
    // the reload. WaveHandler::instance could not tell this, as the new run takes it over.
    const Ref<WaveHandler> oldRun = WaveHandler::instance;
    ASSERT_TRUE(game.RunUntil([&] { return !oldRun; }));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(PauseHandler::IsOpen());
}

// The landing holds the player at the map's spawner every frame, and a retry takes the map away at once.
TEST(PauseMenu, RetryingWhileThePlayerLandsReloadsTheRun) {
    // With this preference set the game goes straight into a run, so the landing can be caught
    // without waking the player first.
    TestGame game({.preferences = {{SaveKeys::restarting, 1}}});
    ASSERT_TRUE(game.RunUntil([] { return WaveHandler::instance->spawningPlayer; }));
    TogglePause(game);
    PauseHandler::instance->OpenRestartPopup(1);
    DeathScreen::instance->RestartRun();
    // Checked with no frame in between: the landing must be called off within RestartRun itself,
    // before another frame could reach for the spawner.
    EXPECT_FALSE(WaveHandler::instance->spawningPlayer);
    const Ref<WaveHandler> oldRun = WaveHandler::instance;
    ASSERT_TRUE(game.RunUntil([&] { return !oldRun; }));
    EXPECT_TRUE(game.RunUntil([] { return WaveHandler::instance->spawningPlayer; }));
}

TEST(PauseMenu, AGunSaysItsNumbersAndWhatItLacks) {
    WeaponSO gun;
    gun.firerate = 0.4f;
    gun.damages = {5};
    gun.radius = 5;
    gun.critChance = 0.05f;
    gun.rechargeTime = 0.6f;
    // Printed as one more than it holds: 5 here reads "6 SHOTS" below. The critical chance is a
    // fraction, so 0.05 reads "5%".
    gun.ammoSlot = 5;
    gun.aimSpread = 2;
    gun.lifeTime = 0.6f;
    EXPECT_EQ(PauseSelector::StatBlock(gun),
              "<color=red>FIRERATE:</color> 0.40\n"
              "<color=red>DAMAGE:</color> 5.0\n"
              "<color=red>RANGE:</color> 5.0M\n"
              "<color=red>CRITICAL CHANCE:</color> 5%\n"
              "<color=red>RECHARGE TIME:</color> 0.60S\n"
              "<color=red>AMMO CAPACITY:</color> 6 SHOTS\n"
              "<color=red>SPREAD:</color> 2\n"
              "<color=red>LIFETIME:</color> 0.6S\n");

    // A rate of zero and an empty damage list both print as N/A, so the block reads no first
    // damage where there is none.
    gun.firerate = 0;
    gun.damages.clear();
    const std::string block = PauseSelector::StatBlock(gun);
    EXPECT_NE(block.find("FIRERATE:</color> N/A\n"), std::string::npos);
    EXPECT_NE(block.find("DAMAGE:</color> N/A\n"), std::string::npos);
}

}  // namespace

TEST(PauseMenu, ThePauseButtonLeavesTheOptionsOverItToCloseFirst) {
    TestGame game;
    game.EnterQuietArena();
    TogglePause(game);
    game.RunSeconds(0.6f);
    SceneObject& options = game.Object("options_menu");
    // Switched on directly, over a pause menu that is already open. The pause key must then close
    // neither of the two and leave time stopped.
    options.SetActive(true);
    game.RunSeconds(0.6f);
    TogglePause(game);
    game.RunSeconds(0.6f);
    EXPECT_TRUE(PauseHandler::IsOpen() && options.IsActive()) << "the run went on under the options";
    EXPECT_EQ(Time::Scale(), 0);

    game.Tap(Key::R);  // the options' own way back
    game.RunSeconds(0.6f);
    ASSERT_FALSE(options.IsActive());
    TogglePause(game);
    EXPECT_FALSE(PauseHandler::IsOpen());
}
