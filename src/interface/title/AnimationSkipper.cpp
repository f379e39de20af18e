/*
 * Watches for a new left click or touch and, on each one, restarts the named clip at the next
 * entry of skipTimes. OnCreate finds the animator and the clip's length, or switches the component
 * off when either is missing. OnFrame then spends the stops in list order, one for a press, until
 * none is left.
 */
#include "interface/title/AnimationSkipper.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/content/Schema.h"
#include "engine/devices/Devices.h"

namespace {

bool IsClickOrTouchNew() {
    if (Devices::Button(MouseButton::Left).pressed) return true;
    return std::ranges::any_of(
        Devices::Touches(), [](const TouchPoint& touch) { return touch.phase == TouchPoint::Phase::Began; });
}

}  // namespace

void AnimationSkipper::Describe(Schema<AnimationSkipper>& schema) {
    schema.Field("animator", &AnimationSkipper::animator);
    schema.Field("animationName", &AnimationSkipper::animationName);
    schema.Field("skipTimes", &AnimationSkipper::skipTimes);
}

void AnimationSkipper::OnCreate() {
    if (!animator) animator = Get<Animator>();
    if (!animator || animationName.empty()) {
        Log::Error("Animator o nome animazione non impostati!");
        return SetEnabled(false);
    }
    const Clip* clip = animator->FindClip(animationName);
    if (!clip) {
        Log::Error("Clip non trovata: {}", animationName);
        return SetEnabled(false);
    }
    animationLength = clip->length;
}

void AnimationSkipper::OnFrame() {
    if (!IsClickOrTouchNew() || currentIndex >= std::ssize(skipTimes)) return;
    // The stop is held within the clip: in a clip of 20 seconds, a stop at 5 gives 0.25 and so 5
    // again, while a stop at 30 gives 1 and so 20, the end.
    const float normalized = std::clamp(skipTimes[currentIndex] / animationLength, 0.0f, 1.0f);
    animator->Restart(*animator->FindClip(animationName), normalized * animationLength);
    ++currentIndex;
}
