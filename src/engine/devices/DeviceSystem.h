#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/Names.h"
#include "engine/devices/Devices.h"

/// The buttons of one device.
template <class Control>
class ButtonSet {
public:
    ButtonState operator[](Control control) const {
        return Exists(control) ? states[Index(control)] : ButtonState{};
    }

    bool AnyPressed() const { return std::ranges::any_of(states, &ButtonState::pressed); }
    bool AnyReleased() const { return std::ranges::any_of(states, &ButtonState::released); }

    /// False when it would undo a change that this frame has yet to show.
    bool CanSet(Control control, bool down) const {
        return down ? !(*this)[control].released : !(*this)[control].pressed;
    }

    /// True when this is a new press.
    bool Set(Control control, bool down) {
        if (!Exists(control) || states[Index(control)].held == down) return false;
        states[Index(control)] = {.pressed = down, .held = down, .released = !down};
        return down;
    }

    void ReleaseAll() {
        for (ButtonState& state : states) state = {.released = state.held || state.released};
    }

    void BeginFrame() {
        for (ButtonState& state : states) state = {.held = state.held};
    }

private:
    static size_t Index(Control control) { return static_cast<size_t>(control); }
    static bool Exists(Control control) {
        return control != Control::None && Index(control) < enumCount<Control>;
    }

    std::array<ButtonState, enumCount<Control>> states;
};

/// Turns the queue of device events into the state that `Devices` reads.
class DeviceSystem {
public:
    static constexpr double neverUsed = -1;

    struct State {
        ButtonSet<Key> keys;
        ButtonSet<MouseButton> mouseButtons;
        Vec2 mousePosition = offScreen;
        Vec2 wheel;
        std::optional<std::string> gamepadName;
        ButtonSet<GamepadButton> gamepadButtons;
        std::array<Vec2, enumCount<Stick>> sticks;
        std::vector<TouchPoint> touches;
        double keyboardLastUsed = 0;
        double gamepadLastUsed = neverUsed;
    };

    DeviceSystem();
    DeviceSystem(const DeviceSystem&) = delete;
    ~DeviceSystem();

    static DeviceSystem& Current();

    void Push(DeviceEvent event) { queue.push_back(std::move(event)); }
    /// Applies the queued events in order. One that would hide an earlier change from the game waits for
    /// the next frame, and so does everything behind it.
    void BeginFrame();

    const State& Now() const { return state; }

private:
    void AgeTouches();
    void ReleaseGamepad();

    // Each returns false, and does nothing, when its event has to wait.
    bool Apply(const KeyChanged& event);
    bool Apply(const MouseButtonChanged& event);
    bool Apply(const MouseMoved& event);
    bool Apply(const WheelTurned& event);
    bool Apply(const GamepadConnected& event);
    bool Apply(const GamepadRemoved& event);
    bool Apply(const GamepadButtonChanged& event);
    bool Apply(const StickMoved& event);
    bool Apply(const FingerChanged& event);
    bool Apply(const FocusLost& event);

    State state;
    std::vector<DeviceEvent> queue;
};
