/*
 * Opens the hub's cabinet, moves through its logs, deeds and counters, and checks what is shown,
 * what is stored and who has control meanwhile. A Reader is the whole game plus a device: it
 * places the player at the cabinet, confirms the talk until the folder opens, then steps and
 * closes. Stored preferences decide what counts as found, so they are given before the game
 * starts. Waits after each action let a fade or a cooldown run out. The last test keeps one save
 * over several games.
 */
#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/unlocks/UnlockableSO.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Label.h"
#include "input/GamepadListSelector.h"
#include "interface/Achievements.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/SaveKeys.h"
#include "interface/unlocks/AchievemntShower.h"
#include "interface/unlocks/CabinetOpener.h"
#include "interface/unlocks/LogHandler.h"
#include "interface/unlocks/LogHelper.h"
#include "interface/unlocks/PlayerPrefDropped.h"
#include "interface/unlocks/ShowGameStats.h"
#include "support/TestGame.h"

namespace {

enum class Device { Keyboard, Gamepad, Pointer };

/// The real hub, with the player at the cabinet.
class Reader : public TestGame {
public:
    explicit Reader(const GameSetup& setup = {}, Device device = Device::Keyboard)
        : TestGame(setup), device(device) {
        Wake();
    }

    /// Talks to the cabinet and reads its lines until its drawers are open.
    void Open() {
        // The player is put down within reach, and two frames let the game notice it before
        // canTalk is read.
        Player::instance->PlaceAt(Object("furniture").Position() + Vec2{0.1f, 0.5f});
        RunFrames(2);
        // A failed ASSERT returns from this function alone, which is why Open gives back nothing.
        ASSERT_TRUE(GameManager::instance->canTalk);
        // The pointer shares E with the keyboard to begin the talk, and clicks through the lines
        // after that.
        if (device == Device::Gamepad) {
            Tap(GamepadButton::West);
        } else {
            Tap(Key::E);
        }
        // The number of lines is not assumed: it confirms until the folder shows and gives up
        // after 12. Each confirm waits 0.55 seconds first, since one that comes too early is not
        // accepted.
        for (int confirms = 0; !cabinet.folder->IsActive(); ++confirms) {
            ASSERT_LT(confirms, 12) << "the cabinet does not open";
            RunSeconds(0.55f);
            if (device == Device::Keyboard) Tap(Key::Space);
            if (device == Device::Gamepad) Tap(GamepadButton::South);
            if (device == Device::Pointer) Click({640, 600});
            RunFrames(2);
        }
        // Lets the panel finish fading in, so tests start from a fully open cabinet.
        RunSeconds(0.4f);
    }

    void StepRight() {
        if (device == Device::Gamepad) {
            Tap(GamepadButton::DpadRight);
        } else {
            Tap(Key::RightArrow);
        }
        // Outlasts the cooldown between two steps.
        RunSeconds(0.25f);
    }

    void Close() {
        if (device == Device::Pointer) {
            Click(Canvas::ToScreen(Object("close").Position()));
        } else if (device == Device::Gamepad) {
            Tap(GamepadButton::East);
        } else {
            Tap(Key::R);
        }
        RunSeconds(0.5f);
    }

    std::string_view ReaderText() const { return Get<Label>("reader_text").text; }

    // These references are bound before the constructor's body wakes the game, so the cabinet and
    // its panels must exist from construction on.
    CabinetOpener& cabinet = *CabinetOpener::instance;
    LogHelper& logs = Get<LogHelper>("logs_panel");
    const std::vector<const UnlockableSO*>& records = Achievements::instance->logs;
    Device device;
};

TEST(Cabinet, StepsWrapAroundRowsAndEnds) {
    Reader reader;
    LogHelper& panel = reader.logs;
    // Fixes the count at ten, so the expected numbers do not depend on how many logs the game has.
    panel.allLogs.resize(10);
    panel.addUpdown = 4;
    struct Case {
        int from, step, to;
    };
    // Steps wrap by the number of cells and do not keep the column: 1 - 4 is -3, which becomes 7,
    // and 8 + 4 is 12, which becomes 2.
    for (const auto [from, step, to] :
         {Case{1, -4, 7}, Case{9, 1, 0}, Case{0, -1, 9}, Case{6, 4, 0}, Case{8, 4, 2}, Case{3, 0, 3}}) {
        panel.currentLog = from;
        panel.SelectLog(step);
        EXPECT_EQ(panel.currentLog, to) << from << " by " << step;
    }
    panel.addUpdown = 0;
    panel.SelectLog(-panel.addUpdown);
    EXPECT_EQ(panel.currentLog, 3) << "with no rows, up and down stay put";

    LogHelper& tally = reader.Get<LogHelper>("tally_panel");
    // A remainder by a count of zero is undefined, so an empty panel has to turn the step away
    // before any arithmetic.
    tally.SelectLog(1);  // no cells at all
    EXPECT_EQ(tally.currentLog, 0);
}

TEST(Cabinet, ArrowsStepOnceACooldownAndTheReaderFollows) {
    // Only the second log is stored as found, so the reader opens on one that is still hidden and
    // steps to one that can be read.
    Reader reader({.preferences = {{"log_kingsDecree", 1}}});
    reader.Open();
    LogHelper& logs = reader.logs;
    EXPECT_EQ(logs.currentLog, 0);
    EXPECT_EQ(reader.ReaderText(), "<color=red>You have not found this log yet.</color>");
    EXPECT_EQ(reader.Get<Label>("reader_title").text, "???");

    reader.Tap(Key::RightArrow);
    reader.RunFrames(2);
    reader.Tap(Key::RightArrow);  // too soon after the first
    reader.RunFrames(2);
    EXPECT_EQ(logs.currentLog, 1);
    EXPECT_THAT(reader.ReaderText(), testing::StartsWith("His Majesty is in perfect health"));
    EXPECT_EQ(reader.Get<Label>("reader_title").text, reader.records[1]->achievementName);
    // The outline must move with the choice: on for the new cell and off for the one just left.
    EXPECT_TRUE(reader.Object("log_kings_decree").GetInChildren<LogHandler>()->outline->IsActive());
    EXPECT_FALSE(reader.Object("log_bell_notice").GetInChildren<LogHandler>()->outline->IsActive());

    reader.RunSeconds(0.3f);
    reader.Tap(Key::DownArrow);
    reader.RunFrames(2);
    // Down adds a row's worth of cells, so the choice goes from 1 to 1 + addUpdown.
    EXPECT_EQ(logs.currentLog, 1 + logs.addUpdown);
}

TEST(Cabinet, FadesInOverTheHubHoldsThePlayerAndTalkAndShutsWhenItsPanelHasFadedOut) {
    Reader reader;
    reader.Open();
    const LogHelper& logs = reader.logs;
    EXPECT_FLOAT_EQ(logs.group->alpha, 1);
    // The panel's own list is on top, so the keys go to the cabinet and to no other menu.
    EXPECT_EQ(GameManager::instance->gamepadLists.back().Get(), logs.focusList.Get());
    EXPECT_FALSE(Player::instance->IsInControl());
    reader.Tap(Key::E);  // the cabinet is still in reach, but it is being read
    reader.RunFrames(3);
    EXPECT_FALSE(DialogueSystem::instance->isDialoguePlaying);

    reader.Tap(Key::R);
    reader.RunFrames(3);
    // Three frames after the key the panel is closing but still partly visible. The cabinet's
    // folder has to stay until the fade ends, or the panel would vanish at once.
    EXPECT_FALSE(logs.isOpening);
    EXPECT_GT(logs.group->alpha, 0);
    EXPECT_TRUE(reader.cabinet.folder->IsActive());
    reader.RunSeconds(0.3f);
    EXPECT_FALSE(logs.folder->IsActive());
    EXPECT_FALSE(reader.cabinet.folder->IsActive());
    // The list must be taken off again, or a closed panel would keep receiving input.
    EXPECT_TRUE(GameManager::instance->gamepadLists.empty());
    EXPECT_TRUE(Player::instance->IsInControl());
}

TEST(Cabinet, ADeedSaysWhatItIsOnceDoneHowToDoItBeforeAndHiddenOnesNothing) {
    Reader reader({.preferences = {{"wolfMask", 1}}});
    reader.Open();
    reader.Tap(Key::F);
    reader.RunSeconds(0.4f);
    LogHelper& deeds = reader.Get<LogHelper>("deeds_panel");
    ASSERT_TRUE(deeds.isOpening);
    EXPECT_FALSE(reader.logs.isOpening);
    // A reference to the label's own text, so each check below reads what the latest selection
    // wrote.
    const std::string& text = reader.Get<Label>("deed_text").text;

    // Selects the cell and returns its shower, so a check can compare the text with the record
    // behind that same cell.
    const auto show = [&](std::string_view cell) -> AchievemntShower& {
        AchievemntShower& shower = reader.Get<AchievemntShower>(cell);
        deeds.SelectCell(shower.Object());
        return shower;
    };
    // The wolf's flag is stored, so its title is red and its description follows. The fox is not
    // done and shows its requirement instead, while the hidden vaccine gives away neither title
    // nor text.
    const UnlockableSO& wolf = *show("deed_wolf").reference;
    EXPECT_EQ(text, "<color=red>WOLF MASK</color>\n" + wolf.smallDescription);
    const UnlockableSO& fox = *show("deed_fox").reference;
    EXPECT_EQ(text, "FOX MASK\n" + fox.unlockableRequirement);
    show("deed_vaccine");
    EXPECT_EQ(text, "???\n???");

    UnlockableSO toast;
    // The panel has to cut off the words up to the colon and show only "ON TIME".
    toast.achievementName = "Achievement unlocked: ON TIME";
    toast.smallDescription = "Nobody noticed.";
    AchievemntShower& cell = show("deed_wolf");
    cell.reference = &toast;
    cell.unlocked = true;
    // The fields were set by hand after the cell had been selected, so the text has to be written
    // again.
    cell.CallCheck();
    EXPECT_EQ(text, "<color=red>ON TIME</color>\nNobody noticed.");
}

TEST(Cabinet, ACellWritesAnAbsentFlagAsZeroAndTheTallyNamesEveryCounter) {
    Reader reader({.preferences = {{SaveKeys::runs, 12}, {SaveKeys::kingKills, 2}}});
    EXPECT_FALSE(Preferences::Has("log_will"));
    reader.Open();
    // Opening is what stores the flag: a cell that finds none writes 0, which still reads as not
    // found.
    EXPECT_TRUE(Preferences::Has("log_will"));
    EXPECT_EQ(Preferences::GetInt("log_will"), 0);

    reader.Tap(Key::C);
    reader.RunSeconds(0.4f);
    const ShowGameStats& tally = reader.Get<ShowGameStats>("deaths");
    // Names and numbers stand in two labels, matched line by line: 12 belongs to the runs, 0 to
    // the deaths that were never stored and 2 to the kings.
    EXPECT_THAT(tally.text->text, testing::StartsWith("Runs begun:\nDeaths:\nKings killed:\n"));
    EXPECT_THAT(tally.values->text, testing::StartsWith("12\n0\n2\n"));
    int lines = 0;
    for (const ShowGameStats& column : FindAll<ShowGameStats>()) {
        // Each counter ends its line, so the line breaks over all columns add up to the number of
        // counters.
        lines += static_cast<int>(std::ranges::count(column.text->text, '\n'));
        // Keys and names are separate lists paired by position; unequal lengths would leave a
        // counter without its name or a name without its counter.
        EXPECT_EQ(column.playerPrefs.size(), column.prefReferenceName.size());
    }
    EXPECT_EQ(lines, 19);
}

/// Talk, open, read a found log and close, by each device alone; and what was found stays found.
TEST(Cabinet, EachDeviceAloneCanReadAFoundLogAndItOutlastsTheLaunch) {
    // Declared first and so destroyed last, which keeps the save's folder in place until the games
    // that use it are gone.
    const TempFolder folder;
    const EngineOptions options{.preferencesFile = folder.path / "save"};
    {
        // The inner block ends this game before the readers start, so only the save can carry the
        // found log over to them.
        TestGame run({.options = options});
        run.EnterQuietArena();
        Achievements& drops = *Achievements::instance;
        drops.enemyLogDropChance = 1;
        // Marks the others as found and leaves number 1 as the one log that can still drop; the
        // chance of 1 makes the drop certain.
        for (size_t i = 2; i < drops.logs.size(); ++i)
            Preferences::SetInt(drops.logs[i]->playerPrefUnlocked, 1);
        Preferences::SetInt(drops.logs[0]->playerPrefUnlocked, 1);
        drops.TryDropLog(false, Player::instance->Position() + Vec2{0, 0.5f});
        // The log appears close to the player and must be picked up, and its flag stored, within 3
        // seconds.
        ASSERT_TRUE(run.RunUntil([&] { return drops.logs[1]->IsUnlocked(); }, 3));
    }
    for (const Device device : {Device::Keyboard, Device::Gamepad, Device::Pointer}) {
        SCOPED_TRACE(static_cast<int>(device));
        // A new game for each device, started from the same save.
        Reader reader({.options = options}, device);
        reader.Open();
        // The pointer goes straight to the cell, while the other devices start at log 0 and step
        // right once.
        if (device == Device::Pointer) {
            reader.Click(Canvas::ToScreen(reader.Object("log_kings_decree").Position()));
            reader.RunFrames(2);
        } else {
            reader.StepRight();
        }
        EXPECT_EQ(reader.logs.currentLog, 1);
        EXPECT_THAT(reader.ReaderText(), testing::StartsWith("His Majesty is in perfect health"));
        reader.Close();
        EXPECT_FALSE(reader.cabinet.folder->IsActive());
        // Closing must also end the talk that opened the cabinet.
        EXPECT_FALSE(GameManager::instance->dialogueStarted);
    }
}

}  // namespace
