#pragma once

#include <variant>

#include "engine/devices/Controls.h"

/// The controls of one action. Where `None` is assigned, the default applies.
struct ActionBinding {
    Key defaultKeyboard = Key::None;
    GamepadButton defaultGamepad = GamepadButton::None;
    Key assignedKeyboard = Key::None;
    GamepadButton assignedGamepad = GamepadButton::None;
    MouseButton assignedMouse = MouseButton::None;
    MouseButton defaultMouse = MouseButton::None;

    Key GetKeyboardKey() const { return assignedKeyboard != Key::None ? assignedKeyboard : defaultKeyboard; }

    GamepadButton GetGamepadButton() const {
        return assignedGamepad != GamepadButton::None ? assignedGamepad : defaultGamepad;
    }

    MouseButton GetMouseButton() const {
        return assignedMouse != MouseButton::None ? assignedMouse : defaultMouse;
    }

    /// The one control that counts away from the gamepad: what is assigned before a default, and then a key
    /// before a mouse button.
    std::variant<Key, MouseButton> KeyOrMouseButton() const {
        const bool isKeyOutranked = assignedKeyboard == Key::None && assignedMouse != MouseButton::None;
        const bool hasOnlyMouse = GetKeyboardKey() == Key::None && GetMouseButton() != MouseButton::None;
        if (isKeyOutranked || hasOnlyMouse) return GetMouseButton();
        return GetKeyboardKey();
    }
};
