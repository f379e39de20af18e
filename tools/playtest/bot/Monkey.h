#pragma once

#include "engine/base/Random.h"
#include "engine/devices/DeviceEvent.h"
#include "playtest/bot/Hands.h"

/// Presses, clicks, touches and unplugs at random, on every device but mostly on one.
class Monkey {
public:
    Monkey(Device favourite, uint64_t seed) : favourite(favourite), random(seed) {}

    /// Once before each frame.
    void Act();
    /// Lets go of everything.
    static void Stop();

private:
    DeviceEvent FromKeyboardOrMouse();
    DeviceEvent FromGamepad();
    DeviceEvent FromTouchScreen();
    Key SomeKey();
    Vec2 SomePixel();
    bool Chance(float chance) { return random.Value() < chance; }

    template <class Control>
    Control Any() {
        return static_cast<Control>(random.Range(0, enumCount<Control>));
    }

    Device favourite;
    RandomGenerator random;
};
