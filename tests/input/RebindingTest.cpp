/*
 * Rebinds actions through the options menu and through InputManager directly, and checks the
 * binding in memory, the stored preference and the text on the row. A request sets remapping and
 * waits; the next fitting control answers it, and a control that another action holds is swapped
 * for the old one. The fixture is itself the game, so tests call Tap, Click and RunFrames on it
 * directly. It also gathers log lines, which show whether a swap took place. Frames have to pass
 * between asking, answering and checking.
 */
#include "engine/base/Names.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "input/RemapButton.h"
#include "input/TouchDetector.h"
#include "interface/pause/PauseHandler.h"
#include "support/TestGame.h"

namespace {

constexpr int Number(auto control) {
    return static_cast<int>(control);
}

/// Every line that the log is given while it lives.
struct LogLines {
    LogLines() { Log::Messages().Subscribe<&LogLines::Note>(*this, subscription); }
    // The message comes as a view, so it is copied into a string that outlives the call.
    void Note(Log::Level, std::string_view message) { lines.emplace_back(message); }

    std::vector<std::string> lines;
    Subscription subscription;
};

/// The game with its options open on the page of bindings.
class Rebinding : public testing::Test, public TestGame {
public:
    Rebinding() {
        Object("options_menu").SetActive(true);
        // Goes from keys to pad and back, so both pages have been opened once and the keys page is
        // the one left showing. The wait that follows lets the menu begin to accept clicks.
        Object("keys_tab").Get<TouchDetector>()->endCallback.Invoke();
        Object("pad_tab").Get<TouchDetector>()->endCallback.Invoke();
        Object("keys_tab").Get<TouchDetector>()->endCallback.Invoke();
        RunSeconds(0.6f);
    }

    void ClickOn(std::string_view row) { Click(Canvas::ToScreen(Object(row).Position())); }

    // Returns a reference into the manager's own list, so it shows later changes too. An action
    // without a binding ends the test with an exception instead of a made-up value.
    const ActionBinding& BindingOf(GameAction action) const {
        for (const auto& [bound, binding] : input.bindings)
            if (bound == action) return binding;
        throw std::runtime_error("no binding");
    }

    // Matches the words anywhere in a line, so a check can ask for exactly one swap, or for none.
    size_t LinesHolding(std::string_view words) const {
        return std::ranges::count_if(
            said.lines, [&](const std::string& line) { return line.find(words) != std::string::npos; });
    }

    // TestGame is a base class and is built before the members, so Instance is already set here.
    // The log is joined later still, which leaves out the lines of the game's start.
    InputManager& input = *InputManager::Instance;
    LogLines said;
};

TEST_F(Rebinding, AKeyThatAnotherActionHasIsSwappedForTheOldOne) {
    // One row asks, and then another, as a gamepad's confirm would press them.
    Object("key_interact").Get<RemapButton>()->Startremapping();
    RunFrames();
    // This second request replaces the one for Interact. E then answers for Jump alone, and
    // Interact, which held E, receives Jump's old Space.
    Object("key_jump").Get<RemapButton>()->Startremapping();
    RunFrames();
    EXPECT_TRUE(input.remapping);
    EXPECT_EQ(Object("key_jump").Find("value")->Get<Label>()->text, "Press any key...");
    Tap(Key::E);
    RunFrames(2);
    EXPECT_FALSE(input.remapping);
    EXPECT_EQ(BindingOf(GameAction::Jump).GetKeyboardKey(), Key::E);
    EXPECT_EQ(BindingOf(GameAction::Interact).GetKeyboardKey(), Key::Space);
    EXPECT_EQ(Preferences::GetInt("bind_kb_Jump"), Number(Key::E));
    // Both halves of a swap must be stored, or the next launch would load E for two actions.
    EXPECT_EQ(Preferences::GetInt("bind_kb_Interact"), Number(Key::Space));
    EXPECT_EQ(Object("key_jump").Find("value")->Get<Label>()->text, "E");
    EXPECT_EQ(Object("key_interact").Find("value")->Get<Label>()->text, "Space");
    EXPECT_FALSE(Object("key_interact").Get<RemapButton>()->remapping) << "its request was overtaken";
}

TEST_F(Rebinding, TheClickThatAsksIsNoAnswer) {
    // This click is a mouse button too, and a mouse button is a valid answer, so the wait has to
    // ignore the very press that started it.
    ClickOn("key_jump");
    RunFrames(3);
    ASSERT_TRUE(input.remapping);
    EXPECT_EQ(BindingOf(GameAction::Jump).GetKeyboardKey(), Key::Space);
    Tap(MouseButton::Right);
    RunFrames(2);
    const ActionBinding& jump = BindingOf(GameAction::Jump);
    EXPECT_EQ(jump.assignedMouse, MouseButton::Right);
    // The mouse button takes over the whole binding: the key and the gamepad button are both
    // cleared.
    EXPECT_EQ(jump.assignedKeyboard, Key::None);
    EXPECT_EQ(jump.assignedGamepad, GamepadButton::None);
    EXPECT_EQ(input.ShowIconText(GameAction::Jump), "Right");
}

TEST_F(Rebinding, AGamepadButtonClearsTheKeyboardSideAndSticksAreNoButtons) {
    Devices::Push(GamepadConnected{"Xbox pad"});
    // Moves Ability off its default Q first, so that the clearing further down can be seen.
    input.Remap(GameAction::Ability, Key::K);
    // The flag picks the side that may answer: true waits for a gamepad button, false for a key or
    // a mouse button.
    input.RequestRebinding(GameAction::Ability, true);
    RunFrames(2);
    Tilt({0, 1});
    RunFrames(3);
    EXPECT_TRUE(input.remapping) << "a stick is still waited through";
    Tap(GamepadButton::West);
    RunFrames(2);
    const ActionBinding& ability = BindingOf(GameAction::Ability);
    EXPECT_EQ(ability.assignedGamepad, GamepadButton::West);
    EXPECT_EQ(ability.GetKeyboardKey(), Key::Q) << "back to its default";
    // Interact held West, so it takes over LeftShoulder, the button that Ability gives up.
    EXPECT_EQ(BindingOf(GameAction::Interact).assignedGamepad, GamepadButton::LeftShoulder);
    EXPECT_EQ(LinesHolding("Swap: Ability usa West, Interact usa LeftShoulder"), 1);
}

// Escape and Start would also close the pause menu. While a request waits, such a press must
// become the binding and go no further; two frames pass before each check, so a late reaction
// would still show.
TEST_F(Rebinding, ThePauseButtonIsTheRebindingsAloneWhileItWaits) {
    Devices::Push(GamepadConnected{"Xbox pad"});
    PauseHandler::instance->StartCallPause();  // the options lie over the pause menu, as in a run
    RunFrames();
    ASSERT_TRUE(PauseHandler::IsOpen());

    input.RequestRebinding(GameAction::Jump, false);
    RunFrames(2);
    ASSERT_TRUE(input.remapping);
    Tap(Key::Escape);
    RunFrames(2);
    EXPECT_TRUE(PauseHandler::IsOpen()) << "the key closed the pause menu";
    EXPECT_EQ(BindingOf(GameAction::Jump).assignedKeyboard, Key::Escape);

    input.RequestRebinding(GameAction::Interact, true);
    RunFrames(2);
    ASSERT_TRUE(input.remapping);
    Tap(GamepadButton::Start);
    RunFrames(2);
    EXPECT_TRUE(PauseHandler::IsOpen()) << "the button closed the pause menu";
    EXPECT_EQ(BindingOf(GameAction::Interact).assignedGamepad, GamepadButton::Start);
}

TEST_F(Rebinding, NobodyWaitsForEverAndTheMenuMovesAgain) {
    Object("pad_tab").Get<TouchDetector>()->endCallback.Invoke();
    RunFrames();
    ClickOn("pad_jump");  // with no gamepad to answer
    // The wait ends by itself between 9.5 and 10.5 seconds: it is still on after the first span
    // and over one second later, when the row shows its button again.
    RunSeconds(9.5f);
    EXPECT_TRUE(input.remapping);
    RunSeconds(1);
    EXPECT_FALSE(input.remapping);
    EXPECT_FALSE(Object("pad_jump").Get<RemapButton>()->remapping);
    EXPECT_TRUE(Object("pad_jump").Find("pad_button")->IsActive());

    Object("keys_tab").Get<TouchDetector>()->endCallback.Invoke();
    RunFrames();
    ClickOn("key_reload");
    RunFrames(2);
    // Closing the menu has to end the request, or remapping would stay set and keep menus from
    // answering a confirm.
    Object("options_menu").SetActive(false);  // shut while it waits
    RunFrames();
    EXPECT_FALSE(input.remapping);
}

// None is not a key that anyone can hold, so no swap starts: Interact keeps E, and 0 is stored for
// Jump.
TEST_F(Rebinding, ClearingAKeyGivesItToNobody) {
    input.Remap(GameAction::Jump, Key::None);
    EXPECT_EQ(BindingOf(GameAction::Interact).assignedKeyboard, Key::E);
    EXPECT_EQ(Preferences::GetInt("bind_kb_Jump"), 0);
    EXPECT_EQ(LinesHolding("Swap"), 0);
}

// Both sides are changed before either is reset. The keyboard reset must leave North alone, and
// only the gamepad reset brings South back and stores it.
TEST_F(Rebinding, EachSideIsPutBackOnItsOwn) {
    input.Remap(GameAction::Jump, Key::K);
    input.Remap(GameAction::Jump, GamepadButton::North);
    input.ResetAllKeyboardAndMouseBindings();
    EXPECT_EQ(BindingOf(GameAction::Jump).GetKeyboardKey(), Key::Space);
    EXPECT_EQ(BindingOf(GameAction::Jump).assignedGamepad, GamepadButton::North);
    input.ResetAllGamepadBindings();
    EXPECT_EQ(BindingOf(GameAction::Jump).GetGamepadButton(), GamepadButton::South);
    EXPECT_EQ(Preferences::GetInt("bind_gp_Jump"), Number(GamepadButton::South));
}

// Index 15 is the last one that has a button; 16, one past it, gives None.
TEST(RebindingControls, ThePadsButtonsAreNumberedAsItListsThem) {
    EXPECT_EQ(InputManager::MapButtonControlToEnum(0), GamepadButton::South);
    EXPECT_EQ(InputManager::MapButtonControlToEnum(7), GamepadButton::Start);
    EXPECT_EQ(InputManager::MapButtonControlToEnum(15), GamepadButton::RightTrigger);
    EXPECT_EQ(InputManager::MapButtonControlToEnum(16), GamepadButton::None);
}

}  // namespace
