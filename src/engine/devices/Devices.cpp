/*
 * Answers questions about input from the frame's `DeviceSystem::State` and keeps no state of its
 * own. Buttons come straight from their sets or are merged by `AnyOf`, while an axis takes the
 * stick without its dead zone unless the arrow keys decide it. A name or number that matches
 * nothing reads as an untouched button or a zero axis.
 */
#include "engine/devices/Devices.h"

#include "engine/devices/DeviceSystem.h"

namespace Devices {
namespace {

// Parts of a stick's travel along one axis. Full tilt comes early, so that a slanting push still runs.
constexpr float deadZone = 0.25f;
constexpr float fullTilt = 0.8f;

constexpr std::array joystickButtons = [] {
    using enum GamepadButton;
    return std::array{South,    East,      West,        North,       LeftShoulder, RightShoulder,
                      Select,   Start,     LeftStick,   RightStick,  DpadUp,       DpadDown,
                      DpadLeft, DpadRight, LeftTrigger, RightTrigger};
}();

const DeviceSystem::State& Now() {
    return DeviceSystem::Current().Now();
}

template <class Enum>
std::optional<Enum> FromName(std::string_view name) {
    // An unmatched name gives the index just past the last one, which `EnumFromInt` must refuse.
    return EnumFromInt<Enum>(
        static_cast<int>(std::ranges::find(enumNames<Enum>, name) - enumNames<Enum>.begin()));
}

/// Several buttons as one, which is down for as long as any of them is.
ButtonState AnyOf(std::initializer_list<ButtonState> buttons) {
    const auto wasHeld = [](ButtonState button) {
        return button.released || (button.held && !button.pressed);
    };
    // Whether any was down before this frame. If Enter comes up while Space goes down, `before`
    // and `now` are both true, so the joint button just stays held.
    const bool before = std::ranges::any_of(buttons, wasHeld);
    const bool now = std::ranges::any_of(buttons, &ButtonState::held);
    return {.pressed = now && !before, .held = now, .released = before && !now};
}

float WithoutDeadZone(float tilt) {
    // A tilt of 0.525 gives (0.525 - 0.25) / 0.55 = 0.5; up to 0.25 gives 0, and 0.8 or more gives
    // 1.
    const float strength = Clamp01((std::abs(tilt) - deadZone) / (fullTilt - deadZone));
    return tilt < -deadZone ? -strength : strength;
}

float KeysOrStick(Key negative, Key positive, float tilt) {
    // Opposite keys held together cancel out and leave the axis to the stick; one alone overrides
    // it.
    const int keys = Button(positive).held - Button(negative).held;
    return keys != 0 ? static_cast<float>(keys) : tilt;
}

}  // namespace

void Push(DeviceEvent event) {
    DeviceSystem::Current().Push(std::move(event));
}

ButtonState Button(Key key) {
    return Now().keys[key];
}
ButtonState Button(MouseButton button) {
    return Now().mouseButtons[button];
}
ButtonState Button(GamepadButton button) {
    return Now().gamepadButtons[button];
}

ButtonState NamedButton(std::string_view name) {
    if (name == "Submit") {
        return AnyOf(
            {Button(Key::Enter), Button(Key::NumEnter), Button(Key::Space), Button(GamepadButton::South)});
    }
    return Button(FromName<GamepadButton>(name).value_or(GamepadButton::None));
}

ButtonState JoystickButton(int number) {
    return number >= 0 && number < std::ssize(joystickButtons) ? Button(joystickButtons[number])
                                                               : ButtonState{};
}

bool AnyButtonPressed() {
    // Held buttons, sticks and touches do not count. `DeviceSystem` relies on this to delay a loss
    // of focus until new presses have been seen.
    return Now().keys.AnyPressed() || Now().mouseButtons.AnyPressed() || Now().gamepadButtons.AnyPressed();
}

float Axis(RawAxis axis) {
    const Vec2 tilt = Tilt(Stick::Left);
    return axis == RawAxis::Horizontal ? KeysOrStick(Key::LeftArrow, Key::RightArrow, tilt.x)
                                       : KeysOrStick(Key::DownArrow, Key::UpArrow, tilt.y);
}

float NamedAxis(std::string_view name) {
    const std::optional<RawAxis> axis = FromName<RawAxis>(name);
    return axis ? Axis(*axis) : 0;
}

Vec2 MousePosition() {
    return Now().mousePosition;
}
Vec2 Wheel() {
    return Now().wheel;
}
bool HasGamepad() {
    return Now().gamepadName.has_value();
}
std::string_view GamepadName() {
    return HasGamepad() ? *Now().gamepadName : std::string_view();
}

Vec2 Tilt(Stick stick) {
    const Vec2 raw = Now().sticks[static_cast<size_t>(stick)];
    // Each axis is treated alone, so the result can be longer than 1: 0.7 on both axes gives about
    // 0.82 on both.
    return {WithoutDeadZone(raw.x), WithoutDeadZone(raw.y)};
}

std::span<const TouchPoint> Touches() {
    // Points into the live list, which the next `BeginFrame` changes.
    return Now().touches;
}
double KeyboardLastUsed() {
    return Now().keyboardLastUsed;
}
double GamepadLastUsed() {
    return Now().gamepadLastUsed;
}

}  // namespace Devices
