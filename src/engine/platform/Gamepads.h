#pragma once

#include <SDL.h>

#include <array>
#include <string_view>
#include <vector>

#include "engine/devices/DeviceEvent.h"

/// Keeps every plugged-in gamepad open, and passes on the events of the one that was used last.
class Gamepads {
public:
    Gamepads();
    Gamepads(const Gamepads&) = delete;
    ~Gamepads();

    void Translate(const SDL_Event& event);

private:
    void Add(int deviceIndex);
    void Remove(SDL_GameController* pad);
    void MakeCurrent(SDL_GameController* pad);
    void TranslateButton(const SDL_ControllerButtonEvent& event);
    void TranslateAxis(const SDL_ControllerAxisEvent& event);

    std::vector<SDL_GameController*> pads;
    SDL_GameController* current = nullptr;
    std::array<Vec2, 2> sticks;  // of the current pad; SDL reports one axis at a time
};

/// Real pads go by all sorts of names. This gives one that says the pad's family and no other.
std::string_view FamilyName(SDL_GameControllerType type, std::string_view ownName);
