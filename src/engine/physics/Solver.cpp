/*
 * Owns the Box2D world and leads each step through it. Places go in first, because fixtures and
 * hinges are worked out from them; motion follows once the shapes are settled, and the results are
 * pulled back after the world has stepped.
 */
#include "engine/physics/Solver.h"

#include "engine/physics/HingeJoint.h"
#include "engine/scene/Scene.h"

Solver::Solver(const ColliderIndex& index) : index(index) {
    world.SetContactFilter(this);
    // There are few bodies, and one that slept by itself would miss a teleport or a change of gravity.
    world.SetAllowSleeping(false);
}

void Solver::Add(BodyState& body) {
    body.Create(world);
    bodies.push_back(&body);
}

void Solver::Remove(BodyState& body) {
    for (b2Fixture* fixture = body.Twin().GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // The fixtures go with the body. A null host keeps the colliders from touching either
        // later, and makes their next update build anew.
        SolidState::Of(*fixture).host = nullptr;
    }
    body.Destroy();
    std::erase(bodies, &body);
}

void Solver::Step(float seconds, const Physics::Settings& settings, std::span<Collider* const> colliders) {
    if (!std::ranges::is_sorted(bodies, {}, &BodyState::Order))
        std::ranges::sort(bodies, {}, &BodyState::Order);
    for (BodyState* body : bodies) body->PushPlace();
    for (Collider* collider : colliders) solids.Update(*collider);
    for (HingeJoint& hinge : FindAll<HingeJoint>()) {
        if (hinge.IsRunning()) hinges.Update(hinge);
    }
    for (BodyState* body : bodies) body->PushMotion(seconds);

    world.SetGravity(ToBox2D(settings.gravity));
    world.Step(seconds, std::max(settings.velocityIterations, 1), std::max(settings.positionIterations, 1));
    for (BodyState* body : bodies) body->Pull();
}

void Solver::ShowBehind(float share) {
    for (BodyState* body : bodies) body->ShowBehind(share);
}

bool Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // These are the layers from when the fixtures were built; a collider that changes layer gets
    // new fixtures at its next update.
    return index.Meet(SolidState::Of(*a).layer, SolidState::Of(*b).layer);
}
