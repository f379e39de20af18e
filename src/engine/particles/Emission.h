#pragma once

#include "engine/base/Random.h"

class Reader;
struct YamlNode;
template <class T>
class Schema;

/// A number drawn anew for every particle. Content writes `3` or `[2, 4]`.
struct FloatRange {
    float min = 0;
    float max = 0;

    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float Draw(RandomGenerator& random) const { return random.Range(min, max); }
    FloatRange operator*(float factor) const { return {min * factor, max * factor}; }
};

void ReadValue(Reader& reader, const YamlNode& node, FloatRange& range);

/// Particles that leave together, once or several times in each pass of a system.
struct Burst {
    float time = 0;  // seconds into the pass
    int count = 1;
    int cycles = 1;
    float interval = 0.1f;  // seconds between cycles

    static void Describe(Schema<Burst>& schema);
};

/// Where particles start and which way they fly, in their object's own space.
struct EmitterShape {
    enum class Spread { random, even };

    struct Launch {
        Vec2 position;
        Vec2 direction;
    };

    FloatRange radius;  // how far out along its direction a particle starts
    Vec2 box;           // the size of a rectangle to start in; one side of 0 makes it a line
    float angle = 0;    // the middle of the arc
    float arc = 360;
    Spread spread = Spread::random;
    float turnRate = 0;  // degrees a second that `angle` moves on

    static void Describe(Schema<EmitterShape>& schema);

    /// For particle `index` of `count` that leave together, `seconds` after the system began.
    Launch Draw(int index, int count, float seconds, RandomGenerator& random) const;
};
