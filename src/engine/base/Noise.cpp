/*
 * Perlin noise: each whole-numbered corner around the point gets a repeatable random unit
 * gradient, and the four slopes are blended first along x, then along y.
 */
#include "engine/base/Noise.h"

#include "engine/base/Random.h"

namespace {

Vec2 GradientAt(Vec2 corner) {
    // Going through a signed integer lets negative corners wrap to a well-defined seed; converting
    // a negative float straight to unsigned is undefined.
    const auto column = static_cast<uint64_t>(static_cast<int64_t>(corner.x));
    const auto row = static_cast<uint64_t>(static_cast<int64_t>(corner.y));
    return Vec2::FromAngle(RandomGenerator((column << 32) + row).Range(0.0f, 360.0f));
}

// Flat at 0 and 1, so neighbouring cells join without a crease; Fade(0.5) is 0.5.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float PerlinNoise(float x, float y) {
    const Vec2 cell{std::floor(x), std::floor(y)};
    const Vec2 inside = Vec2{x, y} - cell;
    const auto slope = [&](Vec2 corner) { return Dot(GradientAt(cell + corner), inside - corner); };
    const float below = Lerp(slope({0, 0}), slope({1, 0}), Fade(inside.x));
    const float above = Lerp(slope({0, 1}), slope({1, 1}), Fade(inside.x));
    // With unit gradients the blend stays within ±1/√2.
    return Clamp01(0.5f + Lerp(below, above, Fade(inside.y)) / std::numbers::sqrt2_v<float>);
}
