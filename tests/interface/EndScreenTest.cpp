/*
 * Plays a run to its end and checks the screen that follows: its summary, its reward, and the
 * reload that retrying or returning brings. EndingGame prepares a run with 50 kills, waits for the
 * screen and presses its buttons through a chosen device. A choice pays into the preferences and
 * reloads the scene, which empties the fixture's Ref to the screen. Values needed afterwards, such
 * as targetValue, must therefore be copied before the choice.
 */
#include "core/Spawn.h"
#include "core/Stats.h"
#include "core/presentation/Fader.h"
#include "core/run/StageSO.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/base/Names.h"
#include "engine/base/Time.h"
#include "engine/devices/Devices.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/SaveKeys.h"
#include "interface/endings/DeathScreen.h"
#include "interface/endings/VicotryScreenHandler.h"
#include "items/ItemSO.h"
#include "player/PlayerSO.h"
#include "support/SoundWatch.h"
#include "support/TestGame.h"

namespace {

using Ending = VicotryScreenHandler::Ending;

enum class Device { Keyboard, Gamepad, Mouse, Touch };

// Also the upper limit of the reward after a death, which ranges from 40 to 50.
constexpr int kills = 50;

/// A run with some kills behind it.
class EndingGame : public TestGame {
public:
    explicit EndingGame(const GameSetup& setup = {}) : TestGame(setup) {
        EnterQuietArena();
        Stats::instance->kills = kills;
        screen = DeathScreen::instance;
    }

    // A failed ASSERT leaves only this helper, not the test that called it. The extra 0.6 seconds
    // let the screen settle before a button is pressed.
    void AwaitScreen() {
        ASSERT_TRUE(RunUntil([&] { return screen->folder->IsActive(); }, 15));
        RunSeconds(0.6f);
    }

    void Die() {
        Player::instance->Die();
        AwaitScreen();
    }

    void Choose(const Image& button, Device device) {
        const Vec2 place = Canvas::ToScreen(button.Position());
        // Only on the death screen is the return button second, so only there must keyboard and
        // gamepad move right first. Mouse and touch aim at the button's place and need no such
        // step.
        const bool isSecond = screen->isDeadScreen && &button == screen->returnToPile.Get();
        if (device == Device::Keyboard) {
            if (isSecond) Tap(Key::D);
            Tap(Key::Space);
        } else if (device == Device::Gamepad) {
            if (isSecond) Tap(GamepadButton::DpadRight);
            Tap(GamepadButton::South);
        } else if (device == Device::Mouse) {
            Click(place);
        } else {
            // Press and release carry the same finger number, so that they form one tap.
            for (const bool down : {true, false}) Devices::Push(FingerChanged{1, place, down});
            RunFrames(2);
        }
    }

    // True once the old screen has been destroyed; from then on, screen must not be dereferenced.
    bool AwaitReload() {
        return RunUntil([&] { return !screen; }, 2);
    }

    Ref<DeathScreen> screen;
};

TEST(EndScreen, EveryDeviceCanRetryOrReturn) {
    for (const Device device : {Device::Keyboard, Device::Gamepad, Device::Mouse, Device::Touch}) {
        for (const bool retries : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, retries: {}", EnumName(device), retries));
            EndingGame game;
            game.Die();
            const int reward = game.screen->targetValue;
            EXPECT_THAT(reward, testing::AllOf(testing::Ge(40), testing::Le(kills)));

            game.Choose(retries ? *game.screen->retry : *game.screen->returnToPile, device);
            ASSERT_TRUE(game.AwaitReload());
            game.RunSeconds(5);
            EXPECT_EQ(Preferences::GetInt(SaveKeys::corpses), reward);
            EXPECT_EQ(Preferences::GetInt(SaveKeys::deathCounter), 1);
            // Returning leads to the pile, while a retry starts outside it.
            EXPECT_EQ(WaveHandler::instance->isInPile, !retries);
            EXPECT_EQ(Preferences::GetInt(SaveKeys::restarting), 0);
            EXPECT_FALSE(Player::instance->isDead);
        }
    }
}

// After a death, neither a second ending nor repeated button presses may count again: the reward
// is added once to both totals, and one death is recorded.
TEST(EndScreen, ARunEndsAndIsPaidOnlyOnce) {
    EndingGame game({.preferences = {{SaveKeys::corpses, 5}, {SaveKeys::allCorpses, 100}}});
    Stats::instance->antiGems = 77;
    game.Die();
    // An enemy on top of the dead player and a late king kill both try to disturb the ending
    // already under way.
    Enemy::FromPool(game.Find<Template>("weeper"), Player::instance->Position());
    game.screen->CallDeathMenu(DeathScreen::CallType::KingKill);
    game.RunSeconds(5);
    EXPECT_TRUE(game.screen->retry->IsRunning());
    EXPECT_FALSE(Preferences::Has(SaveKeys::kingKills));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Fader::instance->Cover(), 1);

    const int reward = game.screen->targetValue;
    EXPECT_EQ(game.screen->corpseShow->text, std::to_string(reward));
    // Four choices in all, of which only the first may take effect.
    for (int press = 0; press < 2; ++press) {
        game.screen->RestartRun();
        game.screen->QuitToPile();
    }
    // Checked before the reload, so the enemies must go with the choice itself and not with the
    // old scene.
    EXPECT_EQ(FindFirst<Enemy>(), nullptr);
    ASSERT_TRUE(game.AwaitReload());
    EXPECT_EQ(Preferences::GetInt(SaveKeys::corpses), 5 + reward);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::allCorpses), 100 + reward);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::deathCounter), 1);
    EXPECT_EQ(Stats::instance->antiGems, 77);
}

TEST(EndScreen, NothingOfTheOldRunGoesOnBehindARetry) {
    EndingGame game;
    game.Die();
    ASSERT_TRUE(game.RunUntil([&] { return game.screen->canIncrease; }));
    std::vector<Ref<SceneObject>> leftovers;
    for (const std::string_view kind : {"gem_small", "corpse", "shot_orb"})
        leftovers.emplace_back(&SpawnPooled(game.Find<Template>(kind), {0, 3}));

    // The leftovers must be switched off within this call, as no frame runs before the check.
    game.screen->RestartRun();
    for (const Ref<SceneObject>& leftover : leftovers) EXPECT_FALSE(leftover->IsActive()) << leftover->name;
    // Starts listening only after the choice, so the sound of the press itself is not what is
    // tested.
    SoundWatch sounds;
    game.RunSeconds(0.9f);
    EXPECT_THAT(sounds.names, testing::IsEmpty());
}

TEST(EndScreen, SumsUpTheRun) {
    // Declared before the game so that they outlive it, as the screen keeps pointers to them.
    ItemSO bullet, item;
    EndingGame game;
    bullet.isBullet = true;
    bullet.itemImage = &game.Find<Sprite>("icon_clot");
    item.itemImage = &game.Find<Sprite>("icon_skull");
    game.screen->items = {&item, &bullet, &item};
    // With the second that runs below, the timer reaches about 59.6, which rounds to 60 and must
    // carry into the minutes as 01:00, not 00:60.
    game.screen->aliveTimer = 58.6f;
    game.RunSeconds(1);
    game.screen->ShowDeathScreen();

    EXPECT_EQ(game.screen->time->text, "01:00");
    EXPECT_EQ(game.screen->level->text, WaveHandler::instance->currentStage->stageName);
    EXPECT_EQ(game.screen->kill->text, "50");
    std::vector<const Sprite*> cells;
    for (const SceneObject* cell : game.screen->layoutGroup->Children())
        cells.push_back(cell->Get<Image>()->sprite);
    // Bullets are listed after the other items, although the bullet was picked up between them.
    EXPECT_THAT(cells, testing::ElementsAre(item.itemImage, item.itemImage, bullet.itemImage));
}

TEST(EndScreen, ALongRunsItemsAreDrawnSmallerSoThatTheWayOutStaysOnTheScreen) {
    // A width of 1296 holds 18 cells of 72, and four rows make 72 items at full size. At 0.75 the
    // cells are 54 wide: 24 in a row and five whole rows in the same height, so 120 fit. Beyond
    // that the scale is 0.5 and shrinks no further.
    EXPECT_EQ(DeathScreen::ItemCellScale(72, 1296, 72, 4), 1);
    EXPECT_EQ(DeathScreen::ItemCellScale(73, 1296, 72, 4), 0.75f);
    EXPECT_EQ(DeathScreen::ItemCellScale(120, 1296, 72, 4), 0.75f);
    EXPECT_EQ(DeathScreen::ItemCellScale(121, 1296, 72, 4), 0.5f);
    EXPECT_EQ(DeathScreen::ItemCellScale(1000, 1296, 72, 4), 0.5f);

    ItemSO item;
    EndingGame game;
    item.itemImage = &game.Find<Sprite>("icon_skull");
    // 160 is above the limit of 120, so the cells must be halved from 72 to 36.
    game.screen->items.assign(160, &item);
    game.RunSeconds(1);
    game.screen->ShowDeathScreen();
    game.RunSeconds(2);

    const SceneObject& cell = *game.screen->layoutGroup->Children().front();
    EXPECT_EQ(cell.Get<Box>()->size, (Vec2{36, 36}));
    EXPECT_EQ(cell.Get<Image>()->scale, 0.5f);
    const Rect screen = game.screen->Object().Get<Canvas>()->Area();
    for (const Image* button : {game.screen->retry.Get(), game.screen->returnToPile.Get()}) {
        const Rect& area = button->Object().Get<Box>()->Area();
        // The lower edge of each button must not fall below the lower edge of the canvas.
        EXPECT_GE(button->Position().y + area.min.y, screen.min.y + game.screen->Object().Position().y);
    }
}

TEST(EndScreen, AnEndingIsRecordedForTheMaskAndPaysHalfAsMuchAgain) {
    for (const Ending ending : {Ending::King, Ending::ThePlague}) {
        EndingGame game;
        VicotryScreenHandler& cutIn = *VicotryScreenHandler::instance;
        cutIn.StartAnimation(ending);
        // Comes while the first ending is playing and must be ignored; the text and the records
        // below belong to the first.
        cutIn.StartAnimation(Ending::Prisoner);
        game.AwaitScreen();

        const bool isKing = ending == Ending::King;
        EXPECT_THAT(isKing ? cutIn.defeatedKingDialogues : cutIn.defeatedPlagueDialogues,
                    testing::Contains(cutIn.textc->text));
        EXPECT_EQ(cutIn.portrait->material == nullptr, isKing);
        EXPECT_EQ(Preferences::GetInt(isKing ? "CROW_kingKilled" : "CROW_plagueKilled"), 1);
        EXPECT_EQ(Preferences::GetInt(isKing ? SaveKeys::kingKills : SaveKeys::plagueKills), 1);
        EXPECT_FALSE(game.screen->retry->IsRunning());

        // Holds the reward without the bonus. The half is a whole-number division: a base of 45
        // shows "45 + 22!" and pays 67.
        const int base = game.screen->targetValue;
        game.RunSeconds(4);
        EXPECT_EQ(game.screen->corpseShow->text, fmt::format("{} + {}!", base, base / 2));
        game.Choose(*game.screen->returnToPile, Device::Gamepad);
        ASSERT_TRUE(game.AwaitReload());
        EXPECT_EQ(Preferences::GetInt(SaveKeys::corpses), base + base / 2);
        // A victory must not count as a death.
        EXPECT_FALSE(Preferences::Has(SaveKeys::deathCounter));
    }
}

}  // namespace
