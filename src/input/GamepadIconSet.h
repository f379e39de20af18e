#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/devices/Controls.h"

struct Sprite;
template <class T>
class Schema;

namespace GamePadType {

/// The families of gamepads, which print different things on their buttons.
enum class Gamepad { Xbox, PlayStation, Switch, Unknown };

}  // namespace GamePadType

/// The pictures of the buttons of one family of gamepads.
struct GamepadIconSet final : Record {
    struct GamepadIcon {
        GamepadButton button = GamepadButton::None;
        const Sprite* icon = nullptr;

        static void Describe(Schema<GamepadIcon>& schema);
    };

    GamePadType::Gamepad gamepadType = GamePadType::Gamepad::Unknown;
    std::vector<GamepadIcon> icons;

    static void Describe(Schema<GamepadIconSet>& schema);

    /// Null for a button that it does not list.
    const Sprite* GetIcon(GamepadButton button) const;
};
