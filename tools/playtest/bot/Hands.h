#pragma once

#include <array>

#include "engine/base/Names.h"
#include "input/GameAction.h"
#include "playtest/bot/Fingers.h"

enum class Device { Keyboard, Gamepad, Touch };

/// Turns the actions that the bot wants into events of one device, by the player's current bindings, or on a
/// phone into fingers on the on-screen buttons.
class Hands {
public:
    explicit Hands(Device device) : device(device) {}

    /// For the coming frame only: whatever is not asked for again is let go.
    void Hold(GameAction action) { wanted[static_cast<size_t>(action)] = true; }
    /// Holds it for one frame, unless the last tap was too recent for a person to make another.
    void Tap(GameAction action);
    /// Confirms on the device in use as a dialogue takes it, by a fixed button and not by a binding.
    void TapConfirm();
    /// Touches a menu's element where it shows. Only fingers can; the other devices move a focus to it.
    void TapOn(const SceneObject& element);
    bool IsTouch() const { return device == Device::Touch; }
    /// Once before each frame.
    void SendEvents();

private:
    using Actions = Fingers::Actions;

    void Send(GameAction action, bool down) const;

    Device device;
    Actions wanted{};
    Actions held{};
    bool wantsConfirm = false;
    bool holdsConfirm = false;
    int framesUntilTap = 0;
    Fingers fingers;
    const SceneObject* tapped = nullptr;  // this frame's, on a phone
};
