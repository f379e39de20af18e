/*
 * Lets the game push, move and stop a body by noting its wishes in fields. BodyState hands these
 * to Box2D before a step and writes the outcome back. OnEnable and OnDisable enter the state in
 * the solver and take it out, and both raise `bodyChanges`, which outdates the answers cached by
 * Collider::AttachedBody.
 */
#include "engine/physics/Body.h"

#include "engine/content/Schema.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Solver.h"

// Defined here, where BodyState is complete, as the unique_ptr to it needs.
Body::Body() = default;
Body::~Body() = default;

void Body::Describe(Schema<Body>& schema) {
    schema.Field("kind", &Body::kind);
    schema.Field("mass", &Body::mass);
    schema.Field("gravityScale", &Body::gravityScale);
    schema.Field("damping", &Body::damping);
    schema.Field("angularDamping", &Body::angularDamping);
    schema.Field("fixedRotation", &Body::fixedRotation);
    schema.Field("continuous", &Body::continuous);
    schema.Field("velocity", &Body::velocity);
    schema.Check([](const Body& body, Problems& problems) {
        problems.Unless(body.mass > 0, "mass must be above 0");
        problems.Unless(body.damping >= 0 && body.angularDamping >= 0, "damping must not be negative");
    });
}

void Body::AddImpulse(Vec2 impulse) {
    // The floor keeps the division defined if code sets the mass to 0; BodyState::PushMass applies
    // the same one.
    if (kind == Kind::Dynamic) velocity += impulse / std::max(mass, BodyState::leastMass);
}

void Body::AddForce(Vec2 force) {
    AddImpulse(force * PhysicsSystem::Current().ForceSeconds());
}

void Body::AddTorqueImpulse(float impulse) {
    if (kind == Kind::Dynamic) torqueImpulse += impulse;
}

void Body::MoveTo(Vec2 position) {
    if (kind != Kind::Static) destination = position;
}

void Body::Sleep() {
    asleep = true;
    // Speed and torque must go too, since PushMotion wakes a body that has either.
    velocity = {};
    torqueImpulse = 0;
}

void Body::OnEnable() {
    // Made on the first run and kept through later stops.
    if (!state) state = std::make_unique<BodyState>(*this);
    asleep = false;
    torqueImpulse = 0;
    destination.reset();
    PhysicsSystem& physics = PhysicsSystem::Current();
    physics.GetSolver().Add(*state);
    ++physics.bodyChanges;
}

void Body::OnDisable() {
    PhysicsSystem& physics = PhysicsSystem::Current();
    physics.GetSolver().Remove(*state);
    ++physics.bodyChanges;
    Object().drawOffset = {};
}
