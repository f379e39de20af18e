#pragma once

#include "engine/scene/Component.h"

class Animator;
struct Clip;

/// Has an animator play a clip whenever this is enabled.
class PlayAnimationOnEnable final : public Component {
public:
    Ref<Animator> anim;
    const Clip* clip = nullptr;

    static void Describe(Schema<PlayAnimationOnEnable>& schema);

private:
    void OnEnable() override;
};

/// Sets the speed of an animator, once.
class AnimationSpeedSetter final : public Component {
public:
    Ref<Animator> anim;
    float targetSpeed = 1;

    static void Describe(Schema<AnimationSpeedSetter>& schema);

private:
    void OnFirstFrame() override;
};
