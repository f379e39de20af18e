/*
 * Turns the player's next press into an action's new control, and puts defaults back when asked.
 * RequestRebinding only leaves a flag; the next frame step takes it and starts a sequence that
 * polls the devices frame by frame. The press goes through Remap to Store, which settles a
 * conflict through Swap, changes the binding in memory and writes the preferences. When the wait
 * ends, the bindings are rebuilt from those preferences, so a change made in memory alone would be
 * lost.
 */
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/preferences/Preferences.h"
#include "input/BindingKeys.h"
#include "input/InputManager.h"

namespace {

/// Where each kind of control sits in a binding and in the preferences.
template <class Control>
struct Side;

// The member pointer and the preference key let Store and Swap be written once for all three kinds
// of control. A new kind needs its own specialization.
template <>
struct Side<Key> {
    static constexpr Key none = Key::None;
    static constexpr auto assigned = &ActionBinding::assignedKeyboard;
    static const std::string& KeyOf(const BindingKeys& keys) { return keys.keyboard; }
};

template <>
struct Side<MouseButton> {
    static constexpr MouseButton none = MouseButton::None;
    static constexpr auto assigned = &ActionBinding::assignedMouse;
    static const std::string& KeyOf(const BindingKeys& keys) { return keys.mouse; }
};

template <>
struct Side<GamepadButton> {
    static constexpr GamepadButton none = GamepadButton::None;
    static constexpr auto assigned = &ActionBinding::assignedGamepad;
    static const std::string& KeyOf(const BindingKeys& keys) { return keys.gamepad; }
};

// This changes the value but does not save it; callers follow it with Preferences::Save.
template <class Control>
void Write(GameAction action, Control control) {
    Preferences::SetInt(Side<Control>::KeyOf(BindingKeys(action)), static_cast<int>(control));
}

// The pad's buttons in the order that it lists them, as `Devices::JoystickButton` numbers them.
constexpr std::array padControls = [] {
    using enum GamepadButton;
    // The position in this array is the control number, so the order must not change: number 0 is
    // South and number 15 is RightTrigger.
    return std::array{South,    East,      West,        North,       LeftShoulder, RightShoulder,
                      Select,   Start,     LeftStick,   RightStick,  DpadUp,       DpadDown,
                      DpadLeft, DpadRight, LeftTrigger, RightTrigger};
}();

constexpr MouseButton mouseButtons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};

}  // namespace

int InputManager::RequestRebinding(GameAction action, bool isGamepad) {
    // Both sides share this one field, so a later request replaces the action of an earlier one
    // that has not been taken yet.
    DEBUG_CURRENTREMAPPING_BUTTON = action;
    (isGamepad ? STARTDEBUGGAMEPAD : STARTDEBUGKEY) = true;
    requestedOnFrame = Time::FrameCount();
    // The new number makes IsLatestRequest false for all earlier requests.
    return ++requests;
}

void InputManager::TakeRebindingRequests() {
    // Each flag is cleared as it is read, so a request starts one wait. If both are set, the
    // keyboard request comes second and stops the gamepad's wait.
    if (std::exchange(STARTDEBUGGAMEPAD, false)) StartDebugRemap(DEBUG_CURRENTREMAPPING_BUTTON, true);
    if (std::exchange(STARTDEBUGKEY, false)) StartDebugRemap(DEBUG_CURRENTREMAPPING_BUTTON, false);
}

void InputManager::StartDebugRemap(GameAction action, bool isGamepad) {
    // Two waits at once would both take the same press, so the old one has to go first.
    StopAllSequences();
    Start(WaitForKeyOrButton(action, isGamepad));
}

void InputManager::EndRebinding() {
    StopAllSequences();
    STARTDEBUGKEY = false;
    STARTDEBUGGAMEPAD = false;
    // A stopped sequence never reaches its own last lines, so the flag must be cleared here or
    // menus would go on ignoring input.
    remapping = false;
}

Sequence InputManager::WaitForKeyOrButton(GameAction action, bool isGamepad) {
    Log::Info("[InputManager] Remapping {} – Premi un tasto da {}...", EnumName(action),
              isGamepad ? "gamepad" : "tastiera o mouse");
    remapping = true;
    // The click or tap that asked for this may have come in this very frame, and is no answer.
    if (Time::FrameCount() == requestedOnFrame) co_await NextFrame();
    while (!(isGamepad ? TryGamepad(action) : TryKeyboardAndMouse(action))) co_await NextFrame();
    // The flag stays up for one more frame, so that menus do not act on the press that has just
    // become a binding.
    co_await NextFrame();
    remapping = false;
    stopAllRebinding = true;
    // The loaded bindings are replaced here, after the new control has been written to the
    // preferences.
    InitializeBindings();
}

bool InputManager::TryKeyboardAndMouse(GameAction action) {
    // Keys are tried before mouse buttons, and of several keys pressed in one frame the lowest
    // number wins.
    for (int number = 1; number < enumCount<Key>; ++number) {
        const auto key = static_cast<Key>(number);
        if (!Devices::Button(key).pressed) continue;
        Remap(action, key);
        Log::Info("[InputManager] {} rimappato a {} (tastiera)", EnumName(action), EnumName(key));
        return true;
    }
    for (const MouseButton button : mouseButtons) {
        if (!Devices::Button(button).pressed) continue;
        Remap(action, button);
        Remap(action, Key::None);
        Remap(action, GamepadButton::None);
        Log::Info("[InputManager] {} rimappato a Mouse {}", EnumName(action), EnumName(button));
        return true;
    }
    return false;
}

bool InputManager::TryGamepad(GameAction action) {
    // The wait simply goes on without a pad, and one connected later can still give the answer.
    if (!Devices::HasGamepad()) return false;
    for (int control = 0; control < std::ssize(padControls); ++control) {
        const GamepadButton button = MapButtonControlToEnum(control);
        if (button == GamepadButton::None || !Devices::JoystickButton(control).pressed) continue;
        Remap(action, button);
        Remap(action, Key::None);
        Remap(action, MouseButton::None);
        Log::Info("[InputManager] {} rimappato a {} (gamepad)", EnumName(action), EnumName(button));
        return true;
    }
    return false;
}

GamepadButton InputManager::MapButtonControlToEnum(int control) {
    // Numbers outside the array, such as -1 or 16, give None.
    return control >= 0 && control < std::ssize(padControls) ? padControls[control] : GamepadButton::None;
}

// The Store and Swap templates are defined in this file only, so these overloads are how other
// code reaches them.
void InputManager::Remap(GameAction action, Key key) {
    Store(action, key);
}
void InputManager::Remap(GameAction action, MouseButton button) {
    Store(action, button);
}
void InputManager::Remap(GameAction action, GamepadButton button) {
    Store(action, button);
}

void InputManager::SwapBindingsIfConflict(GameAction targetAction, Key key) {
    Swap(targetAction, key);
}
void InputManager::SwapBindingsIfConflict(GameAction targetAction, MouseButton button) {
    Swap(targetAction, button);
}
void InputManager::SwapBindingsIfConflict(GameAction targetAction, GamepadButton button) {
    Swap(targetAction, button);
}

template <class Control>
void InputManager::Store(GameAction action, Control control) {
    ActionBinding* binding = BindingOf(action);
    // An action without a binding is left alone, and nothing is written for it.
    if (!binding) return;
    // This must run before the assignment below, because Swap hands the target's old control to
    // the other action.
    SwapBindingsIfConflict(action, control);
    binding->*Side<Control>::assigned = control;
    Write(action, control);
    Preferences::Save();
}

/// Whoever had the control takes the target's old one, so that no control does two things.
template <class Control>
void InputManager::Swap(GameAction targetAction, Control control) {
    constexpr auto assigned = Side<Control>::assigned;
    ActionBinding* target = BindingOf(targetAction);
    // None is no conflict, since many actions may lack a control of one kind.
    if (control == Side<Control>::none || !target) return;
    const auto holdsIt = [&](const auto& bound) {
        return bound.first != targetAction && bound.second.*assigned == control;
    };
    // Only the first other holder, in the order of loading, gives up the control.
    const auto other = std::ranges::find_if(bindings, holdsIt);
    if (other == bindings.end()) return;
    // If MoveLeft has A and MoveRight has D, giving D to MoveLeft leaves MoveRight with A. If
    // MoveLeft had no key, MoveRight ends up with none.
    const Control given = target->*assigned;
    other->second.*assigned = given;
    target->*assigned = control;
    Write(other->first, given);
    // Written here too, so that a direct call of SwapBindingsIfConflict saves both halves of the
    // exchange.
    Write(targetAction, control);
    Preferences::Save();
    Log::Info("[InputManager] Swap: {} usa {}, {} usa {}", EnumName(targetAction), EnumName(control),
              EnumName(other->first), EnumName(given));
}

void InputManager::ResetAllKeyboardAndMouseBindings() {
    for (auto& [action, binding] : bindings) {
        binding.assignedKeyboard = Key::None;
        binding.assignedMouse = MouseButton::None;
        const BindingKeys keys(action);
        // A deleted key counts as missing, which lets InitializeBindings store the default again;
        // a stored None would block it.
        Preferences::Delete(keys.keyboard);
        Preferences::Delete(keys.mouse);
    }
    Preferences::Save();
    // This must stay outside the loop, because it clears the vector that the loop walks. An action
    // with no default row and no saved gamepad control drops out of the bindings here.
    InitializeBindings();
    Log::Info("[InputManager] Tutti i binding tastiera e mouse sono stati resettati.");
}

void InputManager::ResetAllGamepadBindings() {
    for (auto& [action, binding] : bindings) {
        binding.assignedGamepad = GamepadButton::None;
        // The keyboard and mouse entries stay, so the player's choices there survive the reload.
        Preferences::Delete(BindingKeys(action).gamepad);
    }
    Preferences::Save();
    InitializeBindings();
    Log::Info("[InputManager] Tutti i binding gamepad sono stati resettati.");
}
