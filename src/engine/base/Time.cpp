/*
 * Keeps the game's clock in one shared struct that Advance moves on once per frame and the getters
 * read. Scaled and unscaled time run side by side.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace Time {
namespace {

constexpr float longestFrame = 0.1f;
constexpr float shortestStep = 0.0001f;

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    int64_t frameCount = 0;
    float scale = 1;
    float fixedStep = 1.0f / 60;
} clock;

}  // namespace

float Delta() {
    return clock.delta;
}
float UnscaledDelta() {
    return clock.unscaledDelta;
}
double Now() {
    return clock.now;
}
double UnscaledNow() {
    return clock.unscaledNow;
}
int64_t FrameCount() {
    return clock.frameCount;
}
float Scale() {
    return clock.scale;
}
void SetScale(float scale) {
    // A negative scale would make time run backwards.
    clock.scale = std::max(scale, 0.0f);
}
float FixedStep() {
    return clock.fixedStep;
}
void SetFixedStep(float seconds) {
    clock.fixedStep = std::max(seconds, shortestStep);
}
void Reset() {
    // This also puts the scale and the fixed step back to their defaults.
    clock = {};
}

void Advance(float realSeconds) {
    // A stall of 0.5 s counts as 0.1 s; at scale 0.5, Delta is then 0.05. Negative input counts as
    // 0.
    clock.unscaledDelta = std::clamp(realSeconds, 0.0f, longestFrame);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frameCount;
}

}  // namespace Time
