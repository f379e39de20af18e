/*
 * Polls a component's own keys and buttons, and switches an icon when the other device takes over,
 * with a cooldown against flicker between the two.
 */
#include "input/BoundInputs.h"

#include "engine/content/Schema.h"
#include "engine/devices/Devices.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace {

template <class Control>
bool HoldsAny(const std::vector<Control>& controls) {
    return std::ranges::any_of(controls, [](Control control) { return Devices::Button(control).held; });
}

}  // namespace

void BoundInputs::Describe(Schema<BoundInputs>& schema) {
    schema.Field("keyboardKeys", &BoundInputs::keyboardKeys);
    schema.Field("gamepadButtons", &BoundInputs::gamepadButtons);
    schema.Field("keyboardIcon", &BoundInputs::keyboardIcon);
    schema.Field("gamepadIcon", &BoundInputs::gamepadIcon);
    schema.Field("inputSwitchCooldown", &BoundInputs::inputSwitchCooldown);
}

bool BoundInputs::IsAnyHeld() const {
    return HoldsAny(gamepadButtons) || HoldsAny(keyboardKeys);
}

void BoundInputs::FollowDevice(double now, Image* icon) {
    if (!IsAnyHeld()) return;
    // The gamepad wins while both devices are held.
    const LastInputType device = HoldsAny(gamepadButtons) ? LastInputType::Gamepad : LastInputType::Keyboard;
    // With a cooldown of 0.5 and a switch at 10.0, the other device is ignored at 10.3 but takes
    // over at 10.6 if still held.
    if (device == lastInput || now - lastInputTime <= inputSwitchCooldown) return;
    lastInput = device;
    lastInputTime = now;
    // Reached only on a switch, so the image keeps its sprite until then.
    if (icon) icon->sprite = device == LastInputType::Gamepad ? gamepadIcon : keyboardIcon;
}
