/*
 * Hands an animator a clip each time the component is enabled, or a playback speed once on the
 * first frame.
 */
#include "core/behaviours/AnimatorSetters.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"

void PlayAnimationOnEnable::Describe(Schema<PlayAnimationOnEnable>& schema) {
    schema.Field("anim", &PlayAnimationOnEnable::anim);
    schema.Field("clip", &PlayAnimationOnEnable::clip);
    schema.Check([](const PlayAnimationOnEnable& player, Problems& problems) {
        // Both fields may be left empty, and then `OnEnable` does nothing; a clip can be checked
        // only against an animator.
        if (player.anim) player.anim->CheckClip(player.clip, problems);
    });
}

void PlayAnimationOnEnable::OnEnable() {
    if (anim && clip) anim->Play(*clip);
}

void AnimationSpeedSetter::Describe(Schema<AnimationSpeedSetter>& schema) {
    schema.Field("anim", &AnimationSpeedSetter::anim).Required();
    schema.Field("targetSpeed", &AnimationSpeedSetter::targetSpeed);
}

void AnimationSpeedSetter::OnFirstFrame() {
    // Needs no null test, because the schema requires `anim`. Later changes of `targetSpeed` have
    // no effect.
    anim->speed = targetSpeed;
}
