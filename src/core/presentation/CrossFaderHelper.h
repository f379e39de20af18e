#pragma once

#include "engine/scene/Component.h"

/// Cuts across the screen with a wipe, which its object's animator plays.
class CrossFaderHelper final : public Component {
public:
    static inline Ref<CrossFaderHelper> instance;

    Ref<SceneObject> folder;  // the part that is turned

    static void Describe(Schema<CrossFaderHelper>& schema);

    /// Plays once and then `repeat` times more. For the final boss, the last replay starts the paralysis.
    void CallFaderAnimator(float angleZ, Vec2 position, int repeat, bool isFinalBoss);
    /// For the end of the clip.
    void Hide();

private:
    void OnCreate() override;

    int replaysLeft = 0;
    bool paralyses = false;
};
