#pragma once

#include <span>
#include <string_view>

#include "engine/devices/DeviceEvent.h"

/// A button in this frame. It changes at most once a frame, so even the quickest tap is pressed and held
/// in one frame and released in the next.
struct ButtonState {
    bool pressed = false;  // went down this frame
    bool held = false;
    bool released = false;  // came up this frame
};

/// A finger on the screen. It is listed from the frame it lands in to the frame it lifts in.
struct TouchPoint {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    int64_t finger = 0;
    Vec2 position;
    Phase phase = Phase::Began;

    bool IsDown() const { return phase != Phase::Ended && phase != Phase::Cancelled; }
};

/// The keyboard, the mouse, the current gamepad and the touch screen, as they stand for this whole frame.
/// Positions are pixels from the screen's bottom-left corner. `None` and missing devices read as untouched.
namespace Devices {

/// Takes effect at the start of the next frame.
void Push(DeviceEvent event);

ButtonState Button(Key key);
ButtonState Button(MouseButton button);
ButtonState Button(GamepadButton button);
/// "Submit" (Enter, Space or South), or the name of a `GamepadButton`.
ButtonState NamedButton(std::string_view name);
/// 0 to 3 are South, East, West and North; then the shoulders, Select, Start (7), the sticks, the d-pad
/// and the triggers.
ButtonState JoystickButton(int number);
/// Whether any key, mouse button or gamepad button went down this frame.
bool AnyButtonPressed();

/// From -1 to 1, and exactly 0 at rest.
float Axis(RawAxis axis);
/// "Horizontal" or "Vertical".
float NamedAxis(std::string_view name);

/// `offScreen` until the mouse is over the window.
Vec2 MousePosition();
/// The notches turned this frame.
Vec2 Wheel();

bool HasGamepad();
/// Says which family the gamepad belongs to; empty without one.
std::string_view GamepadName();
/// With the dead zone taken out.
Vec2 Tilt(Stick stick);

/// In the order they landed.
std::span<const TouchPoint> Touches();

/// The unscaled time of the last key press or mouse click; 0 before the first.
double KeyboardLastUsed();
/// The same for a button press or a firm push of a stick; negative until the current gamepad is used.
double GamepadLastUsed();

}  // namespace Devices
