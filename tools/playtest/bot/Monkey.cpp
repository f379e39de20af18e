/*
 * Feeds the game random input from a seeded generator. Each call of Act pushes a run of events of
 * random length, picks a device anew for each, and lets that device's method draw the event.
 * Presses and releases are drawn independently, so a release may come for something that was not
 * down.
 */
#include "playtest/bot/Monkey.h"

#include "engine/devices/Devices.h"
#include "engine/platform/Screen.h"
#include "input/InputManager.h"

namespace {

constexpr float chanceOfActing = 0.5f;  // each frame, and again after each event
constexpr float chanceOfFavourite = 0.6f;
constexpr float chanceOfMishap = 0.01f;  // lost focus, or a pulled cable
// Below one half, so that releases outnumber presses and controls do not pile up held.
constexpr float chanceOfDown = 0.45f;
constexpr int fingers = 3;

}  // namespace

void Monkey::Act() {
    // At 0.5 this gives one event a frame on average, often none and now and then a burst.
    while (Chance(chanceOfActing)) {
        // The random pick can land on the favourite too, so it gets 0.6 + 0.4 / 3, about 73% of
        // the events.
        switch (Chance(chanceOfFavourite) ? favourite : Any<Device>()) {
            case Device::Keyboard: Devices::Push(FromKeyboardOrMouse()); break;
            case Device::Gamepad: Devices::Push(FromGamepad()); break;
            case Device::Touch: Devices::Push(FromTouchScreen()); break;
        }
    }
}

void Monkey::Stop() {
    Devices::Push(FocusLost{});
    Devices::Push(MouseMoved{offScreen});
}

DeviceEvent Monkey::FromKeyboardOrMouse() {
    if (Chance(chanceOfMishap)) return FocusLost{};
    switch (random.Range(0, 8)) {
        case 0: return MouseMoved{SomePixel()};
        case 1: return MouseButtonChanged{Any<MouseButton>(), Chance(chanceOfDown)};
        case 2: return WheelTurned{random.InsideUnitCircle()};
        default: return KeyChanged{SomeKey(), Chance(chanceOfDown)};
    }
}

DeviceEvent Monkey::FromGamepad() {
    if (!Devices::HasGamepad()) return GamepadConnected{"Gamepad"};
    if (Chance(chanceOfMishap)) return GamepadRemoved{};
    if (Chance(0.2f)) return StickMoved{Any<Stick>(), random.InsideUnitCircle()};
    return GamepadButtonChanged{Any<GamepadButton>(), Chance(chanceOfDown)};
}

DeviceEvent Monkey::FromTouchScreen() {
    return FingerChanged{random.Range(0, fingers), SomePixel(), Chance(chanceOfDown)};
}

/// Mostly one that does something.
Key Monkey::SomeKey() {
    // The manager may not exist yet, and then any key has to do.
    if (!InputManager::Instance || Chance(0.25f)) return Any<Key>();
    const auto& bindings = InputManager::Instance->bindings;
    return bindings[random.Range(0, static_cast<int>(bindings.size()))].second.GetKeyboardKey();
}

Vec2 Monkey::SomePixel() {
    // Braces evaluate from left to right, so x is drawn before y and a seed replays the same way.
    return Vec2{random.Value(), random.Value()} * Screen::Size().ToVec2();
}
