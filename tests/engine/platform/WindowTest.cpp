/*
 * Runs the engine in real windows and main loops, and checks input, sizes, quitting, saving and
 * idle time. Commands to the desktop take effect at a moment that the test can't know, so RunUntil
 * runs frame after frame until the expected state shows. The main loop tests let the engine run by
 * itself until a Quitter ends it, then compare elapsed time with processor time.
 */
#include <chrono>
#include <csignal>
#include <ctime>

#include "engine/base/Files.h"
#include "engine/base/Time.h"
#include "engine/devices/Devices.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Register.h"
#include "support/Desktop.h"

namespace {

using testing::HasSubstr;

/// An engine in a real window on a desktop of its own.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        world.emplace("",
                      EngineOptions{.display = EngineOptions::Display::Window, .preferencesFile = saveFile});
        window = desktop.FocusGameWindow();
    }

    // The condition is looked at after every single frame, so a state that lasts for one frame,
    // such as a button's `pressed`, is not missed.
    bool RunUntil(const std::function<bool()>& condition) {
        return Eventually([&] {
            world->RunFrames();
            return condition();
        });
    }

    // A file that does not exist yet reads as empty, so a test can wait for the first save.
    std::string Saved() const { return ReadFile(saveFile).value_or(""); }

    // Members are destroyed in reverse order, so the world closes its window while the desktop
    // still exists and can write its last save while the folder does.
    Desktop desktop;
    TempFolder folder;
    std::filesystem::path saveFile = folder.path / "save";
    std::optional<TestWorld> world;
    std::string window;
};

TEST_F(WindowTest, KeysAndClicksArriveUntilThePlayerTurnsAway) {
    for (const auto& [name, key] :
         {std::pair{"space", Key::Space}, {"z", Key::Z}, {"9", Key::Digit9}, {"F11", Key::F11}}) {
        desktop.Do(fmt::format("key {}", name));
        EXPECT_TRUE(RunUntil([&] { return Devices::Button(key).pressed; })) << name;
    }

    Screen::SetResolution({1920, 1080}, true);
    // The pointer is placed in desktop coordinates, which match the game's only once the window
    // fills the desktop.
    ASSERT_TRUE(RunUntil([] { return Screen::Size().height == Desktop::height; }));
    desktop.Do("mousemove 100 20 click 3 keydown Left");
    ASSERT_TRUE(RunUntil([] { return Devices::Button(MouseButton::Right).pressed; }));
    // The desktop counts y from the top and the game from the bottom, hence the height less 20.
    EXPECT_LT(Distance(Devices::MousePosition(), {100, Desktop::height - 20}), 1);
    ASSERT_TRUE(RunUntil([] { return Devices::Axis(RawAxis::Horizontal) == -1; }));

    Preferences::SetInt("jumps", 4);
    // Left is still held down and nobody called Save: minimising alone must both let go of the key
    // and write the preferences.
    desktop.Do("windowminimize " + window);
    EXPECT_TRUE(RunUntil([&] { return Devices::Axis(RawAxis::Horizontal) == 0 && !Saved().empty(); }));
}

TEST_F(WindowTest, FullScreenKeepsTheDesktopsModeAndAWindowCanBeResized) {
    Screen::SetResolution({1024, 576}, true);
    ASSERT_TRUE(RunUntil([] { return Screen::Size() == Resolution{Desktop::width, Desktop::height}; }));
    // Full screen, the window takes the desktop's size, and the requested resolution decides only
    // how large the picture is drawn.
    EXPECT_EQ(Screen::DrawingSize(), (Resolution{1024, 576}));

    Screen::SetResolution({1024, 576}, false);
    ASSERT_TRUE(RunUntil([] { return Screen::Size() == Resolution{1024, 576}; }));
    desktop.Do(fmt::format("windowsize {} 900 700", window));
    EXPECT_TRUE(RunUntil([] { return Screen::DrawingSize() == Resolution{900, 700}; }));
}

TEST_F(WindowTest, BeingTerminatedQuitsAndSaves) {
    Preferences::SetInt("jumps", 4);
    // The signal must not end the process; it turns into an ordinary request to quit, which the
    // frames that follow notice.
    std::raise(SIGTERM);
    ASSERT_TRUE(RunUntil(Application::IsQuitting));
    // The file is read after the engine is gone, so that its closing save counts.
    world.reset();
    EXPECT_THAT(Saved(), HasSubstr("jumps\t4"));
}

TEST(OffscreenWindow, KeepsItsSizeAndDrawsInItsOwnShape) {
    TestWorld world("", {.display = EngineOptions::Display::Offscreen, .width = 2400, .height = 1080});
    Screen::SetResolution({1280, 720}, true);
    world.RunFrames(1, Engine::Draw::Yes);
    EXPECT_EQ(Screen::Size(), (Resolution{2400, 1080}));
    // The requested height is kept and the width follows the window's shape: 720 * 2400 / 1080 =
    // 1600. A request larger than the window is cut down to the window's size.
    EXPECT_EQ(Screen::DrawingSize(), (Resolution{1600, 720}));
    Screen::SetResolution({3840, 2160}, true);
    EXPECT_EQ(Screen::DrawingSize(), Screen::Size());
}

/// Quits after half a second, and leaves a note on the way out.
class Quitter : public Component {
    // The note is written while quitting is announced, so it reaches the file only if the last
    // save comes after that.
    void OnCreate() override { Application::Quitting().Subscribe<&Quitter::LeaveNote>(*this, quitting); }

    void OnFrame() override {
        if (Time::UnscaledNow() >= 0.5) Application::Quit();
    }

    void LeaveNote() { Preferences::Add("farewells"); }

    Subscription quitting;
};

TEST(MainLoop, SleepsBetweenFramesAndSavesWhatIsWrittenOnQuitting) {
    RegisterComponents<Quitter>();
    const TempFolder folder;
    {
        TestWorld world("templates: {quitter: {Quitter: {}}}", {.preferencesFile = folder.path / "save"});
        world.Spawn("quitter");
        Application::SetTargetFrameRate(20);
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t processorAtStart = std::clock();
        world.engine.Run();
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
        // std::clock counts the processor time of this process, not time passed. Half a second of
        // frames may use a tenth of a second, which a loop that spins while waiting would exceed.
        EXPECT_LT(std::clock() - processorAtStart, CLOCKS_PER_SEC / 10);
        // Half a second at 20 frames a second is 10 frames, with one to spare.
        EXPECT_LE(Time::FrameCount(), 11);
    }
    EXPECT_THAT(ReadFile(folder.path / "save").value_or(""), HasSubstr("farewells\t1"));
}

TEST(MainLoop, SleepsBetweenFramesInAWindowWithVerticalSyncOrWithout) {
    RegisterComponents<Quitter>();
    // One desktop serves both rounds and outlives each world's window.
    const Desktop desktop;
    for (const bool verticalSync : {true, false}) {
        TestWorld world("templates: {quitter: {Quitter: {}}}", {.display = EngineOptions::Display::Window});
        world.Spawn("quitter");
        Screen::SetVerticalSync(verticalSync);
        Application::SetTargetFrameRate(20);
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t processorAtStart = std::clock();
        world.engine.Run();
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400)) << verticalSync;
        // A real window is allowed twice the processor time of the test without one.
        EXPECT_LT(std::clock() - processorAtStart, CLOCKS_PER_SEC / 5) << verticalSync;
        EXPECT_LE(Time::FrameCount(), 11) << verticalSync;
    }
}

}  // namespace
