#pragma once

#include "engine/scene/Component.h"

/// Lures enemies and their shots away from the player until its time runs out. There is one at a time.
class Decoy final : public Component {
public:
    static inline Ref<Decoy> instance;

    float timer = 3;  // seconds left

    static void Describe(Schema<Decoy>& schema);

    /// What enemies go for: the decoy while there is one, else the player. Null with neither.
    static SceneObject* OrPlayer();

private:
    void OnCreate() override;
    void OnFrame() override;

    void Vanish();
};
