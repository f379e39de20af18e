#pragma once

#include <optional>

#include "engine/devices/Devices.h"
#include "engine/scene/Component.h"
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
    static GamePadType::Gamepad GetGamepadType(std::string_view deviceName);

private:
    void OnCreate() override;
    void OnFrame() override;

    void ChooseDevice();
    void ReadAxes();
    bool IsBoundKeyHeld(Key key) const;
    void LoadBinding(const DefaultBinding& row);
    const ActionBinding* BindingOf(GameAction action) const;
    ButtonState StateOf(GameAction action) const;

    std::optional<GameAction> axisMove;  // where the raw axes point
    bool isAxisMoveNew = false;
};
