#pragma once

#include "engine/devices/Controls.h"
#include "engine/scene/Component.h"

class Image;
struct Sprite;

/// Keys and gamepad buttons that a component reads for itself, whatever the actions are bound to.
struct BoundInputs {
    enum class LastInputType { Keyboard, Gamepad };

    std::vector<Key> keyboardKeys;
    std::vector<GamepadButton> gamepadButtons;
    const Sprite* keyboardIcon = nullptr;
    const Sprite* gamepadIcon = nullptr;
    float inputSwitchCooldown = 0.5f;  // seconds

    LastInputType lastInput = LastInputType::Keyboard;
    double lastInputTime = -999;

    static void Describe(Schema<BoundInputs>& schema);

    bool IsAnyHeld() const;
    /// Notes which device holds one of them, and puts that device's icon in the image, if there is one.
    void FollowDevice(double now, Image* icon);
};
