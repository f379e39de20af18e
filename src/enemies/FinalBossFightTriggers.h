#pragma once

#include "engine/scene/Component.h"

class Animator;
struct Clip;

/// The gate before the last boss. With the vaccine in hand it holds the boss back until a dialogue either
/// turns the fight into the final one or sends the gate away.
class FinalBossFightTriggers final : public Component {
public:
    static inline Ref<FinalBossFightTriggers> instance;

    Ref<Animator> anim;
    const Clip* defaultanim = nullptr;
    const Clip* trasformAnim = nullptr;

    static void Describe(Schema<FinalBossFightTriggers>& schema);

    void TransformToFade();
    /// The gate goes, and the boss wave may place its boss: the final one with `useFinalBoss`.
    void Close(bool useFinalBoss);

private:
    void OnCreate() override;

    Sequence FadeToBoss();
};
