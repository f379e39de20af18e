/*
 * Collects what the bot wants pressed in the coming frame and turns it into device events. The
 * hold and tap methods note wishes; SendEvents then hands them to the fingers on a phone, or for a
 * keyboard or gamepad pushes just the differences from what is already held. Sending clears the
 * wishes, so a tap goes down in one frame and up in the next unless it is wished for again.
 */
#include "playtest/bot/Hands.h"

#include "engine/devices/Devices.h"
#include "input/InputManager.h"

namespace {

constexpr int framesBetweenTaps = 20;

DeviceEvent Change(Key key, bool down) {
    return KeyChanged{key, down};
}

DeviceEvent Change(MouseButton button, bool down) {
    return MouseButtonChanged{button, down};
}

}  // namespace

void Hands::Tap(GameAction action) {
    if (framesUntilTap > 0) return;
    // The taps share this count, and SendEvents lowers it in the same frame: after a tap in frame
    // 0 the next is accepted in frame 20.
    framesUntilTap = framesBetweenTaps;
    Hold(action);
}

void Hands::TapConfirm() {
    if (framesUntilTap > 0) return;
    framesUntilTap = framesBetweenTaps;
    wantsConfirm = true;
}

void Hands::TapOn(const SceneObject& element) {
    if (framesUntilTap > 0) return;
    framesUntilTap = framesBetweenTaps;
    tapped = &element;
}

void Hands::SendEvents() {
    if (IsTouch()) {
        fingers.Send(wanted, std::exchange(tapped, nullptr), std::exchange(wantsConfirm, false));
        wanted = {};
        --framesUntilTap;
        return;
    }
    // Comes first, so that the button events below have a gamepad to come from.
    if (device == Device::Gamepad && !Devices::HasGamepad()) Devices::Push(GamepadConnected{"Gamepad"});
    if (wantsConfirm != holdsConfirm) {
        Devices::Push(device == Device::Gamepad
                          ? DeviceEvent(GamepadButtonChanged{GamepadButton::South, wantsConfirm})
                          : DeviceEvent(KeyChanged{Key::Space, wantsConfirm}));
    }
    holdsConfirm = std::exchange(wantsConfirm, false);
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] != held[i]) Send(static_cast<GameAction>(i), wanted[i]);
    }
    held = std::exchange(wanted, {});
    --framesUntilTap;
}

void Hands::Send(GameAction action, bool down) const {
    // Does not stop at the first match: an action that is bound twice sends both controls.
    for (const auto& [bound, binding] : InputManager::Instance->bindings) {
        if (bound != action) continue;
        const auto change = [&](auto control) { return Change(control, down); };
        Devices::Push(device == Device::Gamepad ? GamepadButtonChanged{binding.GetGamepadButton(), down}
                                                : std::visit(change, binding.KeyOrMouseButton()));
    }
}
