#pragma once

#include <optional>

#include "engine/devices/Devices.h"
#include "engine/scene/Component.h"
#include "engine/scene/Sequence.h"
#include "input/ActionBinding.h"
#include "input/GameAction.h"
#include "input/GamepadIconSet.h"

/// Answers for each action from its saved binding, on the device that was used last.
class InputManager final : public Component {
public:
    struct DefaultBinding {
        GameAction action = GameAction::MoveLeft;
        Key defaultKeyboard = Key::None;
        GamepadButton defaultGamepad = GamepadButton::None;
        MouseButton defaultMouse = MouseButton::None;

        static void Describe(Schema<DefaultBinding>& schema);
    };

    static inline Ref<InputManager> Instance;

    std::vector<const GamepadIconSet*> iconSets;
    std::vector<DefaultBinding> defaultBindings;

    std::vector<std::pair<GameAction, ActionBinding>> bindings;  // in the order they were loaded
    bool isUsingGamepad = false;
    bool remapping = false;  // the next press becomes a binding, so menus must leave it alone

    // A rebinding asked for by an options row: which action, and on which side. The requests are taken
    // in the next frame step.
    GameAction DEBUG_CURRENTREMAPPING_BUTTON = GameAction::MoveLeft;
    bool STARTDEBUGKEY = false;
    bool STARTDEBUGGAMEPAD = false;
    bool stopAllRebinding = false;  // a rebinding has ended; the row that asked for it clears this

    static void Describe(Schema<InputManager>& schema);

    /// Loads every binding afresh, and saves the defaults of those that were missing.
    void InitializeBindings();

    bool CheckKeyDown(GameAction action) const { return StateOf(action).pressed; }
    bool CheckKeyUp(GameAction action) const { return StateOf(action).released; }
    bool CheckKeyHold(GameAction action) const { return StateOf(action).held; }

    // For menus, where the arrow keys and the left stick also count as the four move actions.
    bool CheckMenuKeyDown(GameAction action) const;
    bool CheckMenuKeyHold(GameAction action) const;

    /// The name of the action's key or mouse button; empty if it has no binding.
    std::string_view ShowIconText(GameAction action) const;
    /// The picture of the action's gamepad button; null unless a gamepad is in use.
    const Sprite* ShowIcon(GameAction action) const;
    /// The picture of the action's gamepad button, in the style of the pad in hand or else of the first set.
    const Sprite* GamepadIcon(GameAction action) const;
    static GamePadType::Gamepad GetGamepadType(std::string_view deviceName);

    /// Asks for the next press on one side to become the action's control. The number names this request,
    /// so that whoever asked can tell whether it is still the one waiting.
    int RequestRebinding(GameAction action, bool isGamepad);
    bool IsLatestRequest(int request) const { return request == requests; }
    /// Stops whatever rebinding waits, and waits for a new one.
    void StartDebugRemap(GameAction action, bool isGamepad);
    void EndRebinding();

    void Remap(GameAction action, Key key);
    void Remap(GameAction action, MouseButton button);
    void Remap(GameAction action, GamepadButton button);
    void SwapBindingsIfConflict(GameAction targetAction, Key key);
    void SwapBindingsIfConflict(GameAction targetAction, MouseButton button);
    void SwapBindingsIfConflict(GameAction targetAction, GamepadButton button);

    void ResetAllKeyboardAndMouseBindings();
    void ResetAllGamepadBindings();

    /// The button of the gamepad's control of that number, in the order that the pad lists them;
    /// `None` for anything else.
    static GamepadButton MapButtonControlToEnum(int control);

private:
    void OnCreate() override;
    void OnFrame() override;

    void ChooseDevice();
    void ReadAxes();
    bool IsBoundKeyHeld(Key key) const;
    void LoadBinding(const DefaultBinding& row);
    const ActionBinding* BindingOf(GameAction action) const;
    ActionBinding* BindingOf(GameAction action);
    ButtonState StateOf(GameAction action) const;
    void TakeRebindingRequests();
    Sequence WaitForKeyOrButton(GameAction action, bool isGamepad);
    bool TryKeyboardAndMouse(GameAction action);
    bool TryGamepad(GameAction action);
    template <class Control>
    void Store(GameAction action, Control control);
    template <class Control>
    void Swap(GameAction targetAction, Control control);

    std::optional<GameAction> axisMove;  // where the raw axes point
    bool isAxisMoveNew = false;
    int requests = 0;               // rebindings asked for so far
    int64_t requestedOnFrame = -1;  // a press of that frame asked for the rebinding, and is not taken
};
