/*
 * Carries a body's state into Box2D before a step and the result back after it. The last values
 * seen are remembered, so place and velocity of the twin are overwritten when the game has changed
 * them and are otherwise left to the solver. Pull refreshes those values, and ShowBehind uses the
 * start and end of the step to draw the object between them. An `appliedMass` of 0 marks the mass
 * as due for PushMass.
 */
#include "engine/physics/BodyState.h"

#include "engine/physics/Body.h"

namespace {

constexpr b2BodyType twinTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};  // by `Body::Kind`
constexpr float shapelessInertia = 0.125f;  // for each unit of mass: that of a disc one unit across

/// The solver leaves a trace of speed in a body at rest, and the game's rules compare with 0.
float WithoutTremor(float speed) {
    constexpr float tremor = 0.001f;
    return std::abs(speed) < tremor ? 0 : speed;
}

}  // namespace

BodyState& BodyState::Of(const Body& body) {
    return *body.state;
}

void BodyState::Create(b2World& world) {
    position = body.Position();
    rotation = body.Object().Rotation();
    // Zero whatever the body has, so that the first PushMotion sees a difference and hands over a
    // starting velocity.
    velocity = {};
    appliedMass = 0;
    isMovedByStep = false;

    b2BodyDef definition;
    definition.position = ToBox2D(position);
    definition.angle = rotation * radiansPerDegree;
    definition.type = twinTypes[static_cast<int>(body.kind)];
    twin = world.CreateBody(&definition);
}

void BodyState::Destroy() {
    twin->GetWorld()->DestroyBody(std::exchange(twin, nullptr));
}

void BodyState::PushPlace() {
    const Pose& pose = body.Object().WorldPose();
    if (pose.position != position || pose.rotation != rotation) {
        position = pose.position;
        rotation = pose.rotation;
        twin->SetTransform(ToBox2D(position), rotation * radiansPerDegree);
    }
    stepStart = FromBox2D(twin->GetPosition());

    const b2BodyType type = twinTypes[static_cast<int>(body.kind)];
    if (type != twin->GetType() || body.fixedRotation != twin->IsFixedRotation()) {
        twin->SetType(type);
        twin->SetFixedRotation(body.fixedRotation);
        // A twin that turns kinematic would otherwise go on spinning as before.
        if (type != b2_dynamicBody) twin->SetAngularVelocity(0);
        NoteShapeChanged();
    }
}

void BodyState::PushMass() {
    appliedMass = std::max(body.mass, leastMass);
    twin->ResetMassData();
    b2MassData data;
    twin->GetMassData(&data);
    // Rescales the inertia that Box2D found from the shapes: shapes of mass 2 and inertia 1 on a
    // body of mass 4 give 4 * 1 / 2 = 2.
    data.I = appliedMass * (data.mass > 0 && data.I > 0 ? data.I / data.mass : shapelessInertia);
    data.mass = appliedMass;
    twin->SetMassData(&data);
}

void BodyState::PushMotion(float seconds) {
    if (appliedMass != std::max(body.mass, leastMass)) PushMass();
    if (body.velocity != Vec2{} || body.torqueImpulse != 0 || body.destination) body.Wake();

    const bool isCarried = body.destination.has_value();
    // Must come before the impulse, which Box2D ignores on a sleeping body when told not to wake
    // it.
    twin->SetAwake(!body.asleep);
    twin->SetBullet(body.continuous);
    twin->SetGravityScale(isCarried ? 0 : body.gravityScale);
    twin->SetLinearDamping(isCarried ? 0 : body.damping);
    twin->SetAngularDamping(body.angularDamping);
    twin->ApplyAngularImpulse(std::exchange(body.torqueImpulse, 0), false);
    if (isCarried) {
        // The trip becomes a speed: 0.5 units in 0.02 s is 25 units a second. Gravity and damping
        // are off above so that they do not alter it. `seconds` must be above 0.
        twin->SetLinearVelocity(ToBox2D((*body.destination - stepStart) / seconds));
    } else if (body.velocity != velocity) {
        twin->SetLinearVelocity(ToBox2D(body.velocity));
    }
}

void BodyState::Pull() {
    // The speed of the trip ends with it, and the body's own comes back.
    if (std::exchange(body.destination, std::nullopt)) twin->SetLinearVelocity(ToBox2D(body.velocity));
    const b2Vec2 speed = twin->GetLinearVelocity();
    velocity = body.velocity = {WithoutTremor(speed.x), WithoutTremor(speed.y)};
    if (twin->IsAwake()) body.Wake();

    // A body that the step left alone goes on following its parent.
    const Vec2 reached = FromBox2D(twin->GetPosition());
    isMovedByStep = reached != stepStart || (body.kind == Body::Kind::Dynamic && !body.asleep);
    if (!isMovedByStep) return;

    SceneObject& object = body.Object();
    object.SetPosition(reached);
    // A body that did not turn keeps its angle, free of rounding from radians back to degrees.
    if (twin->GetAngle() != rotation * radiansPerDegree)
        object.SetRotation(twin->GetAngle() / radiansPerDegree);
    // Read back, not copied: passing through a parent's pose may round, and PushPlace would take
    // the difference for a move by the game.
    position = object.Position();
    rotation = object.Rotation();
}

void BodyState::ShowBehind(float share) {
    SceneObject& object = body.Object();
    object.drawOffset = {};
    if (!isMovedByStep || object.Position() != position) return;

    // After a step from x = 2 to x = 3, a share of 0.25 gives -0.25, so it is drawn at 2.75. The
    // offsets of the objects above are then taken off, so those must already be up to date.
    object.drawOffset = (stepStart - position) * share;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        object.drawOffset -= above->drawOffset;
    }
}

std::pair<int, int> BodyState::Order() const {
    int depth = 0;
    for (const SceneObject* above = body.Object().Parent(); above; above = above->Parent()) ++depth;
    return {depth, body.Object().InstanceNumber()};
}
