/*
 * Checks how stored integers become bindings, how a binding is shown as text or as a picture, and
 * how a gamepad's name picks its family. Most tests build a game or a small world, which provides
 * InputManager::Instance, then press controls and ask the manager what it saw. Stored values must
 * be in place before the bindings are read, so they are given at construction or written just
 * before a call to InitializeBindings. The prompt test joins the parts by alternating pad and
 * keyboard.
 */
#include "engine/base/Names.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "support/TestGame.h"

namespace {

// Gives the integer form in which preferences hold a control, so keys, mouse buttons and gamepad
// buttons can share one helper.
constexpr int Number(auto control) {
    return static_cast<int>(control);
}

TEST(InputManager, StoresTheDefaultsAndGivesEveryActionAControlOnBothSides) {
    TestGame game;
    EXPECT_EQ(Preferences::GetInt("bind_kb_Jump"), Number(Key::Space));
    EXPECT_EQ(Preferences::GetInt("bind_gp_Jump"), 1);
    EXPECT_EQ(Preferences::GetInt("bind_mouse_Fire"), 1);

    const InputManager& input = *InputManager::Instance;
    ASSERT_EQ(std::ssize(input.bindings), enumCount<GameAction>);
    for (const auto& [action, binding] : input.bindings) {
        EXPECT_NE(input.ShowIconText(action), "None") << EnumName(action);
        for (const GamepadIconSet* set : input.iconSets)
            EXPECT_TRUE(set->GetIcon(binding.GetGamepadButton()));
    }
}

// A stored key beats a stored mouse button: with K and Right both saved, only K jumps. Right alone
// silences the default Space, and values such as 9999 and -3 count as nothing stored.
TEST(InputManager, OneKeyOrMouseButtonCounts) {
    const struct {
        int key, mouse;
        std::string_view label;
    } cases[] = {
        {0, 0, "Space"},
        {Number(Key::K), Number(MouseButton::Right), "K"},
        {0, Number(MouseButton::Right), "Right"},
        {9999, -3, "Space"},  // a damaged save
    };
    for (const auto& [key, mouse, label] : cases) {
        TestGame game({.preferences = {{"bind_kb_Jump", key}, {"bind_mouse_Jump", mouse}}});
        const auto jumps = [&](auto control) {
            game.Tap(control);
            return InputManager::Instance->CheckKeyUp(GameAction::Jump);
        };
        EXPECT_EQ(InputManager::Instance->ShowIconText(GameAction::Jump), label);
        EXPECT_EQ(jumps(Key::Space), label == "Space");
        EXPECT_EQ(jumps(Key::K), label == "K");
        EXPECT_EQ(jumps(MouseButton::Right), label == "Right");
    }
}

TEST(InputManager, AnActionWithoutDefaultsIsBoundOnlyByWhatIsStored) {
    TestWorld world("scenes: {test: {input: {InputManager: {}}}}");
    InputManager& input = *InputManager::Instance;
    Preferences::SetInt("bind_gp_Pause", Number(GamepadButton::West));
    // The value was written after the manager had started, so the bindings have to be read again
    // before West can count.
    input.InitializeBindings();
    Pilot(world.engine).Press(GamepadButton::West);
    EXPECT_TRUE(input.CheckKeyDown(GameAction::Pause));
    // Pause is bound on the gamepad side only, so its text is None; Jump has neither a default nor
    // a stored value here and gets an empty text.
    EXPECT_EQ(input.ShowIconText(GameAction::Pause), "None");
    EXPECT_EQ(input.ShowIconText(GameAction::Jump), "");
}

TEST(InputManager, TellsGamepadFamiliesByName) {
    using enum GamePadType::Gamepad;
    EXPECT_EQ(InputManager::GetGamepadType("Xbox Wireless Controller"), Xbox);
    // The Xbox name above also contains these two words, so Xbox has to be recognised first.
    EXPECT_EQ(InputManager::GetGamepadType("WIRELESS Controller"), PlayStation);
    EXPECT_EQ(InputManager::GetGamepadType("Pro Controller"), Switch);
    EXPECT_EQ(InputManager::GetGamepadType(""), Unknown);
}

TEST(Prompt, ShowsTheDeviceUsedLast) {
    TestWorld world(
        "scenes: {test: {input: {extends: input_manager},"
        " hint: {Canvas: {surface: World}, children: {prompt: {extends: prompt}}}}}");
    Pilot pilot(world.engine);
    const Image& icon = world.Get<Image>("pad_icon");
    const std::pair<std::string, std::string_view> pads[] = {{"DualShock pad", "pad_playstation_south"},
                                                             {"Switch pad", "pad_switch_south"},
                                                             {"Gamepad", "pad_xbox_south"}};
    for (const auto& [name, sprite] : pads) {
        // No pad is disconnected between rounds, so the icon has to follow the one connected last.
        Devices::Push(GamepadConnected{name});
        world.RunFrames();
        // North and P only tell which device is in use; the prompt goes on showing South or Space.
        pilot.Tap(GamepadButton::North);
        EXPECT_TRUE(icon.IsRunning());
        EXPECT_EQ(icon.sprite, &world.Find<Sprite>(sprite));
        EXPECT_FALSE(world.Object("key_cap").IsActive());

        pilot.Tap(Key::P);
        EXPECT_FALSE(icon.IsRunning());
        EXPECT_TRUE(world.Object("key_cap").IsActive());
        EXPECT_EQ(world.Get<Label>("key_name").text, "Space");
    }
}

}  // namespace
