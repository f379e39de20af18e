#include "engine/base/Files.h"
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
        return fmt::format(
            "env -C / -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {0} ALSOFT_DRIVERS=null XDG_DATA_HOME='{1}/user' "
            "'{1}/bin/vantrel'",
            environment, prefix);
    }

    TempFolder folder;
    std::string prefix = folder.path;
};

TEST_F(ProgramTest, ShowsAPictureTakesInputAndClosesCleanly) {
    constexpr int fewestColours = 4;
    const Desktop desktop;
    Process game(Command());
    desktop.FocusGameWindow();
    EXPECT_TRUE(Eventually([&] { return desktop.CountColours() >= fewestColours; }));

    desktop.Do("mousemove 800 450 click 1 key --delay 100 space d Left");
    desktop.Do("key alt+F4");
    EXPECT_EQ(game.ExitCode(), 0);
    EXPECT_THAT(game.Output(), Not(HasSubstr("error:")));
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
