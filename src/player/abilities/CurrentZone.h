#pragma once

#include "engine/scene/Component.h"

/// Water that flows the way its object faces. It bends bullets, and carries the player and loose bodies.
class CurrentZone final : public Component {
public:
    float forceStrength = 100;    // on bullets
    float playerStrength = 10;    // on the player and on bodies
    bool continuousForce = true;  // at every physics step, and not only on entry

    static void Describe(Schema<CurrentZone>& schema);

    Vec2 Direction() const { return Object().Right(); }

private:
    void OnTriggerBegin(Collider& other) override { Carry(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;

    void Carry(Collider& other);
};
