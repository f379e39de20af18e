#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/Math.h"

/// A small, fast generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : state(seed) {}

    uint32_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// `max` is left out; an empty range gives `min`.
    int Range(int min, int max);
    /// `max` is included.
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    /// The x and y of a point inside the unit sphere, which crowd towards the centre.
    Vec2 InsideUnitSphere();

private:
    uint64_t state;
};

/// The run's own generator, seeded by the engine. Drawing must never use it.
namespace Random {

void Seed(uint64_t seed);
/// A generator of its own, from the last seed mixed with `salt`, for draws that must leave the run's
/// sequence as it is. It takes nothing from the run's generator.
RandomGenerator Stream(uint64_t salt);
uint32_t Next();
float Value();
int Range(int min, int max);
float Range(float min, float max);
Vec2 InsideUnitCircle();
Vec2 InsideUnitSphere();

/// A uniform pick from a list that is not empty.
template <class List>
const auto& Pick(const List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random
