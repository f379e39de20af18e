/*
 * Plays a wipe by switching an animator on, and counts its replays. `CallFaderAnimator` places the
 * wipe and sets the count; `Hide`, called at the end of each pass, either starts the next pass or
 * leaves the animator off.
 */
#include "core/presentation/CrossFaderHelper.h"

#include "core/presentation/PostProcessingColorChanger.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"

namespace {

constexpr float paralysisSeconds = 3;

}  // namespace

void CrossFaderHelper::Describe(Schema<CrossFaderHelper>& schema) {
    schema.Field("folder", &CrossFaderHelper::folder).Required();
    schema.Method("Hide", &CrossFaderHelper::Hide);
    schema.Check([](const CrossFaderHelper& helper, Problems& problems) {
        problems.Unless(helper.Get<Animator>(), "needs an Animator for the wipe");
    });
}

void CrossFaderHelper::OnCreate() {
    instance = this;
    Get<Animator>()->SetEnabled(false);
}

void CrossFaderHelper::CallFaderAnimator(float angleZ, Vec2 position, int repeat, bool isFinalBoss) {
    folder->SetLocalRotation(angleZ);
    Object().SetPosition(position);
    Get<Animator>()->SetEnabled(true);
    replaysLeft = repeat;
    paralyses = isFinalBoss;
}

void CrossFaderHelper::Hide() {
    // Switching off and on again makes the clip start over.
    Get<Animator>()->SetEnabled(false);
    if (replaysLeft <= 0) return;
    Get<Animator>()->SetEnabled(true);
    // With a `repeat` of 2, the first call leaves 1, the second leaves 0 and starts the paralysis
    // as the last replay begins, and the third only hides. With a `repeat` of 0 there is no
    // paralysis.
    if (--replaysLeft == 0 && paralyses)
        PostProcessingColorChanger::instance->ParalyseScreen(paralysisSeconds);
}
