#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/devices/Controls.h"

class Enemy;
class Engine;
class Template;

/// A wave of a run and the map that it is fought on, each as an index into its list.
struct Venue {
    int level = 0;
    int wave = 0;
    int stage = 0;
    int map = 0;
};

/// Works the controls of a running game, and knows the way to the places where tests and pictures begin.
/// It throws when the game does not let it get there.
class Pilot {
public:
    explicit Pilot(Engine& engine) : flown(engine) {}

    // Devices. Each change is felt in the next frame, and a gamepad is plugged in when one is first needed.

    void Hold(Key key);
    void Hold(GamepadButton button);
    void Hold(MouseButton button);
    void Release(Key key);
    void Release(GamepadButton button);
    void Release(MouseButton button);
    void Tilt(Vec2 leftStick);

    /// Holds it and runs the frame in which it goes down.
    void Press(auto button) {
        Hold(button);
        Step();
    }

    /// Runs two frames: down, then up.
    void Tap(auto button) {
        Press(button);
        Release(button);
        Step();
    }

    /// Moves the mouse to that pixel of the window and taps its left button.
    void Click(Vec2 position);

    // Places, from a scene that has just opened

    /// The coffin waits to be opened.
    void AwaitWakeMenu();
    /// The player has risen and stands in the hub.
    void Wake();
    /// The player has landed, and the wave is about to begin. The save has had its lessons.
    void EnterWave(const Venue& venue = {});
    /// The same at the first wave of a save that has not, so that the lessons are about to begin.
    void EnterFirstRun();
    /// The same, but no wave will come.
    void EnterQuietArena(const Venue& venue = {});

    /// In an arena: an enemy that has just come through its spawn phase, at that place.
    Enemy& SpawnEnemy(const Template& kind, Vec2 position);

private:
    void Enter(const Venue& venue);
    void Step();
    void Await(const char* what, const std::function<bool()>& condition);
    void AwaitStanding();

    Engine& flown;
};

/// The first wave on every map that the running scene's levels can open with.
std::vector<Venue> AllMaps();
