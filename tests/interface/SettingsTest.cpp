/*
 * Drives the options menu of a running game through its buttons and through OptionsHandler, then
 * reads the outcome from the row labels, the saved preferences and the live objects. Each test
 * builds its own TestGame, with preferences given beforehand where a special save is wanted. Press
 * runs frames before it returns, so a label can be read straight after it, while a direct call or
 * a written field needs RunFrames before labels and audio volumes are checked. The last test lets
 * two games in turn use one preferences file, to show what lasts from one launch to the next.
 */
#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/presentation/SimpleGlobalColor.h"
#include "core/run/WaveHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "input/TouchDetector.h"
#include "interface/SaveKeys.h"
#include "interface/settings/CloudQualityManager.h"
#include "interface/settings/DisplaySettingsManager.h"
#include "interface/settings/KeepPaletteCheckbox.h"
#include "interface/settings/OptionsHandler.h"
#include "support/TestGame.h"

namespace {

/// An object by its parent's name and its own, as content names it.
SceneObject& Part(const TestGame& game, std::string_view path) {
    // Only the first slash splits the path: "resolution_row/less" looks up resolution_row and then
    // finds less beneath it. Without a slash, substr takes the whole path and the object itself is
    // returned. The child is dereferenced at once, so it has to exist.
    const size_t slash = path.find('/');
    SceneObject& first = game.Object(path.substr(0, slash));
    return slash == std::string_view::npos ? first : *first.Find(path.substr(slash + 1));
}

// The result is a view and keeps no copy, so compare it before running more frames, which may
// rewrite the label.
std::string_view ValueOf(const TestGame& game, std::string_view row) {
    return game.Object(row).Find("value")->Get<Label>()->text;
}

void Press(TestGame& game, std::string_view button) {
    // Invokes the callback directly, so neither the pointer's position nor what covers the button
    // plays a part.
    Part(game, button).Get<TouchDetector>()->endCallback.Invoke();
    game.RunFrames();
}

void OpenOptions(TestGame& game) {
    game.Object("options_menu").SetActive(true);
    Press(game, "display_tab");
}

TEST(Settings, AFirstLaunchStartsFullScreenWithEverythingAtItsDefault) {
    TestGame game;
    OpenOptions(game);
    EXPECT_EQ(ValueOf(game, "music_row"), "100%");
    EXPECT_EQ(ValueOf(game, "resolution_row"), "1920 x 1080");
    EXPECT_EQ(ValueOf(game, "clouds_row"), "OFF");
    EXPECT_EQ(Screen::IsFullScreen(), true);
    // The fallback of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(Preferences::GetInt(SaveKeys::cloudQuality, -1), 0);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::screenShake), 1) << "so that the camera shakes as the box says";
    EXPECT_EQ(OptionsHandler::instance->Layout(), OptionsHandler::TouchLayouts::Standard);
    EXPECT_TRUE(WaveHandler::instance->canUpdatePalette);
}

TEST(Settings, StepsWrapAndVolumesStayInRange) {
    // Index 0 is the first resolution, so one step back has to wrap to the last instead of
    // reaching -1.
    TestGame game({.preferences = {{SaveKeys::resolutionIndex, 0}}});
    OpenOptions(game);
    Press(game, "resolution_row/less");
    EXPECT_EQ(ValueOf(game, "resolution_row"), "1024 x 576");
    Press(game, "clouds_row/less");
    EXPECT_EQ(ValueOf(game, "clouds_row"), "MAX");
    // The label alone would not show that the choice reached the drawing, so the material's shared
    // parameter is read too.
    const auto* clouds = &game.Find<Material>("clouds");
    EXPECT_EQ((*SharedParameters(*clouds).Find("_Grid"))[0], 8);

    OptionsHandler& options = *OptionsHandler::instance;
    // Standard lies next to FloatingStick only through the wrap; a step forward from Standard
    // gives Split, as the last test shows.
    options.SwapLayout(-1);
    EXPECT_EQ(options.Layout(), OptionsHandler::TouchLayouts::FloatingStick);
    EXPECT_EQ(options.useJoystick, 1);
    options.SwapLayout(1);
    EXPECT_EQ(options.Layout(), OptionsHandler::TouchLayouts::Standard);

    options.musicVolume = 0.3f;
    game.RunFrames();
    EXPECT_EQ(ValueOf(game, "music_row"), "30%");
    // A step is 0.05, so six use up the 0.3 and the seventh would go below zero. The exact 0 shows
    // the clamp.
    for (int step = 0; step < 7; ++step) options.IncreaseMusic(-1);
    EXPECT_EQ(Preferences::GetFloat(SaveKeys::musicVolume), 0);
    options.musicVolume = 7;
    // A step of the sound volume saves the music volume as well. Sound already stands at 1 and
    // must stay there: had it risen to 1.05, the step down below would give 1 and not 0.95.
    options.IncreaseSound(1);
    EXPECT_EQ(Preferences::GetFloat(SaveKeys::musicVolume), 1) << "clamped before it is saved";
    game.RunFrames();
    EXPECT_EQ(GameManager::instance->musicPlayer->volume, 1);
    options.IncreaseSound(-1);
    game.RunFrames();
    EXPECT_FLOAT_EQ(PlaySoundGlobal::instance->audioSource->volume, 0.95f);
}

TEST(Settings, ASaveFromElsewhereFallsBackToTheDefaults) {
    // Values both past the end and below zero, which must not be used as indices.
    TestGame game(
        {.preferences = {
             {SaveKeys::resolutionIndex, 9}, {SaveKeys::cloudQuality, -4}, {SaveKeys::touchLayout, 5}}});
    OpenOptions(game);
    EXPECT_EQ(ValueOf(game, "resolution_row"), "1920 x 1080");
    EXPECT_EQ(ValueOf(game, "clouds_row"), "OFF");
    EXPECT_EQ(OptionsHandler::instance->Layout(), OptionsHandler::TouchLayouts::Standard);
}

TEST(Settings, TheShakeBoxTurnsTheCameraShakeOff) {
    TestGame game;
    OpenOptions(game);
    Press(game, "shake_row");
    EXPECT_EQ(Preferences::GetInt(SaveKeys::screenShake, -1), 0);
    // No frame runs between the call and the check, so a shake that began and died away at once
    // would still be noticed.
    GameManager::instance->ShakeCamera(1, 1, 1);
    EXPECT_EQ(GameManager::instance->virtualCameraNoise->amplitude, 0);
}

TEST(Settings, ThePaletteBoxSaysWhetherTheNextLevelBringsItsColours) {
    TestGame game;
    OpenOptions(game);
    // The box starts ticked, so the first press clears it and the second restores it.
    Press(game, "palette_row");
    EXPECT_FALSE(WaveHandler::instance->canUpdatePalette);
    Press(game, "palette_row");
    EXPECT_TRUE(WaveHandler::instance->canUpdatePalette);
}

TEST(Settings, TheMenuOfAReloadedSceneStillWorks) {
    TestGame game;
    // Opening the scene again replaces the menu's objects. Buttons still bound to the old ones
    // would leave the new label or the saved volume unchanged.
    game.engine.Open("game");
    game.RunFrames(2);
    game.Object("options_menu").SetActive(true);
    Press(game, "effects_row/less");
    EXPECT_FLOAT_EQ(Preferences::GetFloat(SaveKeys::sfxVolume), 0.95f);
    EXPECT_EQ(ValueOf(game, "effects_row"), "95%");

    // The fog that hides and shows is the one that lived on from the first scene, not the reloaded scene's
    // copy.
    Press(game, "display_tab");
    Press(game, "clouds_row/more");
    const SceneObject& clouds = SimpleGlobalColor::Instance->targetRenderer->Object();
    EXPECT_TRUE(clouds.IsActive());
    Press(game, "clouds_row/less");
    EXPECT_FALSE(clouds.IsActive());
}

TEST(Settings, ChoicesAndBindingsOutliveTheLaunch) {
    // Declared before both games, so it is destroyed after them and the file is there for as long
    // as either may use it.
    const TempFolder folder;
    const EngineOptions options{.preferencesFile = folder.path / "save"};
    {
        // The inner block ends this game before the next begins, so the second can know these
        // choices only from the file.
        TestGame game({.options = options});
        OpenOptions(game);
        Press(game, "resolution_row/more");
        Press(game, "full_screen_row");
        Press(game, "clouds_row/more");
        OptionsHandler::instance->IncreaseMusic(-1);
        OptionsHandler::instance->SwapLayout(1);
        InputManager::Instance->Remap(GameAction::Jump, Key::K);
        InputManager::Instance->Remap(GameAction::Reload, GamepadButton::North);
    }
    TestGame next({.options = options});
    EXPECT_EQ(Screen::IsFullScreen(), false) << "the first launch's full screen is not forced again";
    OpenOptions(next);
    // Each is one step from its default: 1920 x 1080 to 1600 x 900, OFF to MIN, and 100% to 95%.
    EXPECT_EQ(ValueOf(next, "resolution_row"), "1600 x 900");
    EXPECT_EQ(ValueOf(next, "clouds_row"), "MIN");
    EXPECT_EQ(ValueOf(next, "music_row"), "95%");
    EXPECT_EQ(OptionsHandler::instance->Layout(), OptionsHandler::TouchLayouts::Split);
    next.Tap(Key::K);
    EXPECT_EQ(InputManager::Instance->ShowIconText(GameAction::Jump), "K");
    Devices::Push(GamepadConnected{"Xbox pad"});
    next.Press(GamepadButton::North);
    EXPECT_TRUE(InputManager::Instance->CheckKeyHold(GameAction::Reload));
}

}  // namespace
