#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/Math.h"
#include "engine/devices/Controls.h"

// Positions are pixels from the screen's bottom-left corner, y up.

/// Where the mouse is while it is not over the window.
inline constexpr Vec2 offScreen{-10000, -10000};

struct KeyChanged {
    Key key;
    bool down;
};

struct MouseButtonChanged {
    MouseButton button;
    bool down;
};

struct MouseMoved {
    Vec2 position;
};

struct WheelTurned {
    Vec2 notches;  // right and up are positive
};

/// A gamepad becomes the current one, in place of any other.
struct GamepadConnected {
    std::string name;
};

struct GamepadRemoved {};

/// Gamepad events are ignored while none is connected.
struct GamepadButtonChanged {
    GamepadButton button;
    bool down;
};

struct StickMoved {
    Stick stick;
    Vec2 tilt;  // each from -1 to 1, y up, noise and all
};

/// A finger lands, moves while down, or lifts.
struct FingerChanged {
    int64_t finger;
    Vec2 position;
    bool down;
};

/// Lets go of everything that is held.
struct FocusLost {};

/// The only way in which the state of a device changes, whether a person, a test or a bot is playing.
using DeviceEvent = std::variant<KeyChanged, MouseButtonChanged, MouseMoved, WheelTurned, GamepadConnected,
                                 GamepadRemoved, GamepadButtonChanged, StickMoved, FingerChanged, FocusLost>;
