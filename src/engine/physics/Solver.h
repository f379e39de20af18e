#pragma once

#include "engine/physics/BodyState.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Hinges.h"
#include "engine/physics/Solids.h"

/// Has Box2D move the bodies against the solids. No game code runs meanwhile.
class Solver : private b2ContactFilter {
public:
    explicit Solver(const ColliderIndex& index);

    void Add(BodyState& body);
    void Remove(BodyState& body);
    void Remove(const HingeJoint& hinge) { hinges.Remove(hinge); }
    bool IsEmpty() const { return world.GetBodyCount() == 0 && world.GetJointCount() == 0; }

    void Step(float seconds, const Physics::Settings& settings, std::span<Collider* const> colliders);
    /// Draws every body this share of the last step back from where it is.
    void ShowBehind(float share);

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    const ColliderIndex& index;
    b2World world{b2Vec2(0, 0)};
    Solids solids{world};
    Hinges hinges{world};
    std::vector<BodyState*> bodies;
};
