#pragma once

#include "engine/scene/Component.h"

class Template;

/// The hedgehog's guard, which stops what enemies send into it and shoots back.
class ParryHandler final : public Component {
public:
    const Template* toSpawnOnSuccesfullHit = nullptr;  // the counter-shot
    const Template* onSuccesfullParryFX = nullptr;

    static void Describe(Schema<ParryHandler>& schema);

    /// Answers the attacker or, if that is gone, the nearest enemy.
    void Parry(const SceneObject* attacker) const;

private:
    void OnTriggerBegin(Collider& other) override;

    const SceneObject* ChooseTarget(const SceneObject* attacker) const;
};
