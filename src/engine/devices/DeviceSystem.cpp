/*
 * Plays queued device events into one state that then holds for the frame. `BeginFrame` first
 * clears the last frame's presses, releases, wheel turns and lifted fingers, then applies events
 * until an `Apply` returns false; that event and those behind it stay queued in order. A tap of
 * Space between two frames thus shows as pressed in one frame and released in the next.
 */
#include "engine/devices/DeviceSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace {

using Phase = TouchPoint::Phase;

constexpr size_t usualMostEvents = 256;
constexpr size_t usualMostFingers = 10;
constexpr float firmPush = 0.5f;  // of a stick's travel; a worn stick drifts less

DeviceSystem* current = nullptr;

}  // namespace

DeviceSystem::DeviceSystem() {
    queue.reserve(usualMostEvents);
    state.touches.reserve(usualMostFingers);
    current = this;
}

DeviceSystem::~DeviceSystem() {
    current = nullptr;
}

DeviceSystem& DeviceSystem::Current() {
    if (!current) Log::Fatal("the devices were used without an engine");
    return *current;
}

void DeviceSystem::BeginFrame() {
    state.keys.BeginFrame();
    state.mouseButtons.BeginFrame();
    state.gamepadButtons.BeginFrame();
    state.wheel = {};
    AgeTouches();

    auto next = queue.begin();
    // Nothing may push while this runs, since a growing queue would invalidate `next`.
    while (next != queue.end() && std::visit([this](const auto& event) { return Apply(event); }, *next))
        ++next;
    queue.erase(queue.begin(), next);
}

void DeviceSystem::AgeTouches() {
    // A lifted finger has been listed for its one frame by now. The rest count as stationary until
    // an event moves them.
    std::erase_if(state.touches, [](const TouchPoint& touch) { return !touch.IsDown(); });
    for (TouchPoint& touch : state.touches) touch.phase = Phase::Stationary;
}

void DeviceSystem::ReleaseGamepad() {
    state.gamepadButtons.ReleaseAll();
    state.sticks = {};
}

bool DeviceSystem::Apply(const KeyChanged& event) {
    if (!state.keys.CanSet(event.key, event.down)) return false;
    // Only a new press counts as use, not a release or a repeat.
    if (state.keys.Set(event.key, event.down)) state.keyboardLastUsed = Time::UnscaledNow();
    return true;
}

bool DeviceSystem::Apply(const MouseButtonChanged& event) {
    if (!state.mouseButtons.CanSet(event.button, event.down)) return false;
    if (state.mouseButtons.Set(event.button, event.down)) state.keyboardLastUsed = Time::UnscaledNow();
    return true;
}

bool DeviceSystem::Apply(const MouseMoved& event) {
    // A click is seen where it was made.
    if (state.mouseButtons.AnyPressed() || state.mouseButtons.AnyReleased()) return false;
    state.mousePosition = event.position;
    return true;
}

bool DeviceSystem::Apply(const WheelTurned& event) {
    state.wheel += event.notches;
    return true;
}

bool DeviceSystem::Apply(const GamepadConnected& event) {
    // Removing the old gamepad first shows its held buttons as released and forgets when it was
    // used. If the removal has to wait, so does the connection.
    if (!Apply(GamepadRemoved{})) return false;
    state.gamepadName = event.name;
    return true;
}

bool DeviceSystem::Apply(const GamepadRemoved&) {
    // Releasing everything now would wipe out a press made in this frame.
    if (state.gamepadButtons.AnyPressed()) return false;
    ReleaseGamepad();
    state.gamepadName.reset();
    state.gamepadLastUsed = neverUsed;
    return true;
}

bool DeviceSystem::Apply(const GamepadButtonChanged& event) {
    // Drops the event instead of holding it back: returning false would block the queue, along
    // with any connection waiting behind it.
    if (!state.gamepadName) return true;
    if (!state.gamepadButtons.CanSet(event.button, event.down)) return false;
    if (state.gamepadButtons.Set(event.button, event.down)) state.gamepadLastUsed = Time::UnscaledNow();
    return true;
}

bool DeviceSystem::Apply(const StickMoved& event) {
    if (!state.gamepadName) return true;
    Vec2& tilt = state.sticks[static_cast<size_t>(event.stick)];
    // Only crossing the threshold counts: going from 0.3 to 0.6 is a use, going from 0.6 to 0.9 is
    // not.
    if (tilt.Length() < firmPush && event.tilt.Length() >= firmPush)
        state.gamepadLastUsed = Time::UnscaledNow();
    tilt = event.tilt;
    return true;
}

bool DeviceSystem::Apply(const FingerChanged& event) {
    const auto touch = std::ranges::find(state.touches, event.finger, &TouchPoint::finger);
    if (touch == state.touches.end()) {
        if (event.down) state.touches.push_back({event.finger, event.position, Phase::Began});
        return true;
    }
    // A landing must show for one frame, and a lifted finger must leave the list before the same
    // number can land again.
    if (touch->phase == Phase::Began || !touch->IsDown()) return false;
    if (!event.down) {
        touch->phase = Phase::Ended;
    } else if (event.position != touch->position) {
        touch->phase = Phase::Moved;
    }
    touch->position = event.position;
    return true;
}

bool DeviceSystem::Apply(const FocusLost&) {
    const bool fingerLanded = std::ranges::count(state.touches, Phase::Began, &TouchPoint::phase) > 0;
    if (fingerLanded || Devices::AnyButtonPressed()) return false;
    state.keys.ReleaseAll();
    state.mouseButtons.ReleaseAll();
    ReleaseGamepad();
    for (TouchPoint& touch : state.touches) {
        if (touch.IsDown()) touch.phase = Phase::Cancelled;
    }
    return true;
}
