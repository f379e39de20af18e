#pragma once

#include <SDL.h>

#include "engine/platform/Gamepads.h"
#include "engine/platform/Screen.h"

/// Turns SDL's input events into device events, and pushes them to `Devices`.
class EventTranslator {
public:
    EventTranslator();

    /// On a dense display a window has more pixels than the points that SDL measures the mouse in.
    void SetWindowSize(Resolution inPoints, Resolution inPixels);
    void Translate(const SDL_Event& event);

private:
    void MoveMouse(int x, int y) const;
    void TranslateMouseButton(const SDL_MouseButtonEvent& event) const;
    void TranslateFinger(const SDL_TouchFingerEvent& event) const;

    Gamepads gamepads;
    Vec2 points{1, 1};
    Vec2 pixels{1, 1};
};

/// Whether the player turns to another program with this event.
bool LeavesForeground(const SDL_Event& event);
