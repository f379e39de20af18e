#pragma once

#include "engine/scene/Component.h"

/// Brings on the true final boss, whose entrance its object plays.
class TrueFinalBossSpawner final : public Component {
public:
    static inline Ref<TrueFinalBossSpawner> instance;

    Ref<SceneObject> animator;  // holds the entrance, hidden until it is called

    static void Describe(Schema<TrueFinalBossSpawner>& schema);

    void CallAnimation();

private:
    void OnCreate() override { instance = this; }
};
