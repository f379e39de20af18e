/*
 * These tests install the built program into a temporary folder and run it as a separate process.
 * They judge it from outside, by its exit code, its output, the colours on the desktop and the
 * preferences file it leaves behind.
 */
#include "engine/base/Files.h"
#include "engine/preferences/PreferenceText.h"
#include "support/Desktop.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

/// The real program, as `cmake --install` leaves it.
class ProgramTest : public testing::Test {
protected:
    void SetUp() override {
        Process install(
            fmt::format("cmake --install '{}' --prefix '{}'", DataFolder().parent_path().string(), prefix));
        ASSERT_EQ(install.ExitCode(), 0) << install.Output();
    }

    std::string Command(std::string_view environment = {}) const {
        // The extra environment text stands before the assignments because env accepts options
        // such as -u only there. The data home lies in the fixture's folder, so launches within
        // one test share a save.
        return fmt::format(
            "env -C / -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {0} ALSOFT_DRIVERS=null XDG_DATA_HOME='{1}/user' "
            "'{1}/bin/vantrel'",
            environment, prefix);
    }

    /// One launch: waits for a picture, acts, and closes the window.
    void Play(const Desktop& desktop, const std::function<void()>& act) const {
        constexpr int fewestColours = 4;
        Process game(Command());
        desktop.FocusGameWindow();
        EXPECT_TRUE(Eventually([&] { return desktop.CountColours() >= fewestColours; }));
        act();
        desktop.Do("key alt+F4");
        EXPECT_EQ(game.ExitCode(), 0);
        EXPECT_THAT(game.Output(), Not(HasSubstr("error:")));
    }

    bool HasSaved(std::string_view key) const {
        // A missing file reads as empty text, and text that does not parse counts as not saved.
        const std::optional<PreferenceMap> saved =
            ParsePreferences(ReadFile(folder.path / "user/vantrel/preferences.txt").value_or(""));
        return saved && saved->contains(key);
    }

    TempFolder folder;
    // Initialised from the folder, so it must stay declared after it.
    std::string prefix = folder.path;
};

TEST_F(ProgramTest, AKeyWakesThePlayerAndTheUnlockOutlastsARestart) {
    const Desktop desktop;
    Play(desktop, [&] {
        EXPECT_FALSE(HasSaved("wakeUp"));
        // The key and the loss of focus are repeated until the save appears, since a single press
        // may come too early.
        EXPECT_TRUE(Eventually([&] {
            // Losing the focus is what makes the game save.
            desktop.Do("key space sleep 0.5 search --maxdepth 0 --name '' windowfocus sleep 0.1");
            desktop.FocusGameWindow();
            return HasSaved("wakeUp");
        }));
    });
    // A launch without any input must not drop the unlock when it closes.
    Play(desktop, [] {});
    EXPECT_TRUE(HasSaved("wakeUp"));
}

TEST_F(ProgramTest, ShowsOneFrameAndQuitsWhenAskedAndRefusesAnyOtherArgument) {
    const Desktop desktop;
    Process timed(Command() + " --first-frame");
    EXPECT_EQ(timed.ExitCode(), 0);
    EXPECT_THAT(timed.Output(), HasSubstr("first frame\n"));

    Process confused(Command() + " --fullscreen");
    EXPECT_EQ(confused.ExitCode(), EXIT_FAILURE);
    EXPECT_THAT(confused.Output(), HasSubstr("no arguments"));
}

TEST_F(ProgramTest, WithoutADisplayItSaysSoInOneLine) {
    Process game(Command("-u DISPLAY"));
    EXPECT_EQ(game.ExitCode(), EXIT_FAILURE);
    EXPECT_THAT(game.Output(), MatchesRegex("error: there is no display[^\n]*\n"));
}

TEST_F(ProgramTest, BrokenContentIsReportedInFull) {
    ASSERT_TRUE(WriteFile(folder.path / "share/vantrel/content/broken.yaml",
                          "templates:\n  one: {Nonsense: {}}\n  two: {extends: nothing}\n"));
    Process game(Command());
    EXPECT_EQ(game.ExitCode(), EXIT_FAILURE);
    EXPECT_THAT(game.Output(), AllOf(HasSubstr("broken.yaml:2"), HasSubstr("broken.yaml:3")));
}

}  // namespace
