#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// One speck of a `ParticleSystem`, in that system's space. Its curves apply on top of these values.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;  // seconds
    float lifetime = 0;
    float size = 1;
    float rotation = 0;  // degrees
    float spin = 0;      // degrees a second
    Color color;
    int firstFrame = 0;
    bool isInTrigger = false;

    float Remaining() const { return lifetime - age; }
    /// From 0 at birth to 1 at death.
    float Progress() const { return lifetime > 0 ? age / lifetime : 1; }
    bool IsAlive() const { return age < lifetime; }
    /// It is not drawn again, and leaves its system's list at the next step.
    void Kill() { age = lifetime; }
};
