/*
 * Turns a 64-bit counter into random numbers by stepping it and scrambling the result. The other
 * draws are all built on Next, so each one moves the state on, and the order of calls decides what
 * every later call returns. The Random namespace forwards to one shared generator.
 */
#include "engine/base/Random.h"

// SplitMix64: any seed, zero included, starts a good stream.
uint32_t RandomGenerator::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomGenerator::Value() {
    // A float holds 24 bits exactly, so the top value 0xffffff divides to exactly 1.
    constexpr float largest24Bit = (1 << 24) - 1;
    return static_cast<float>(Next() >> 8) / largest24Bit;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because a range such as INT_MIN to INT_MAX overflows an int.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    // Scales the draw instead of taking a remainder: for Range(0, 6), a draw of 0x80000000 is half
    // of 2^32 and gives 3.
    return static_cast<int>(min + static_cast<int64_t>((Next() * count) >> 32));
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points in the corners of the square are drawn again, so the number of draws used varies.
        if (point.LengthSquared() <= 1) return point;
    }
}

Vec2 RandomGenerator::InsideUnitSphere() {
    while (true) {
        const Vec2 point = InsideUnitCircle();
        const float depth = Value();
        if (point.LengthSquared() + depth * depth <= 1) return point;
    }
}

namespace Random {
namespace {
RandomGenerator generator;
uint64_t lastSeed = 0;
}  // namespace

void Seed(uint64_t seed) {
    generator = RandomGenerator(seed);
    lastSeed = seed;
}
RandomGenerator Stream(uint64_t salt) {
    // Reads only the seed, so the same salt gives the same stream however much the shared
    // generator has been used.
    RandomGenerator mixer(lastSeed ^ salt);
    return RandomGenerator((uint64_t{mixer.Next()} << 32) | mixer.Next());
}
uint32_t Next() {
    return generator.Next();
}
float Value() {
    return generator.Value();
}
int Range(int min, int max) {
    return generator.Range(min, max);
}
float Range(float min, float max) {
    return generator.Range(min, max);
}
Vec2 InsideUnitCircle() {
    return generator.InsideUnitCircle();
}
Vec2 InsideUnitSphere() {
    return generator.InsideUnitSphere();
}

}  // namespace Random
