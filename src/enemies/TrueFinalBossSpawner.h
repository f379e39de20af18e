#pragma once

#include "engine/scene/Component.h"

/// Brings on the true final boss, whose entrance its object plays.
class TrueFinalBossSpawner final : public Component {
public:
    static inline Ref<TrueFinalBossSpawner> instance;

    Ref<SceneObject> animator;  // holds the entrance, hidden until it is called

    static void Describe(Schema<TrueFinalBossSpawner>& schema);

    void CallAnimation();
    /// From the call until a boss stands in the arena, for as long as the entrance plays.
    bool IsBringingBoss() const { return bringing && animator && animator->IsActive(); }

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

    bool bringing = false;
};
