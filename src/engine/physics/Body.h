#pragma once

#include <optional>

#include "engine/scene/Component.h"

class BodyState;

/// Moves its object in the physics step, with the solid colliders on it and below it as its shape.
/// Setting the object's position teleports it.
class Body final : public Component {
public:
    enum class Kind {
        Dynamic,    // falls, is pushed, and is stopped by solids
        Kinematic,  // goes only where its velocity takes it, through anything
        Static,
    };

    Kind kind = Kind::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float damping = 0;  // roughly the share of its speed lost each second
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    bool continuous = false;  // never passes through other bodies either; no body passes through ground
    Vec2 velocity;            // exactly 0 along an axis on which it rests

    Body();
    ~Body() override;

    static void Describe(Schema<Body>& schema);

    // Only a dynamic body can be pushed.

    void AddImpulse(Vec2 impulse);
    /// Pushes for the length of this frame or, from a trigger callback, of this step.
    void AddForce(Vec2 force);
    /// Anticlockwise.
    void AddTorqueImpulse(float impulse);

    /// Travels there during the next step, stopped by solids like any other move. Its velocity is kept.
    void MoveTo(Vec2 position);

    /// Stops it and leaves it out of the step, even while its object is moved, until it is woken, pushed,
    /// given a velocity or run into. No body falls asleep by itself.
    void Sleep();
    void Wake() { asleep = false; }

private:
    friend class BodyState;

    void OnEnable() override;
    void OnDisable() override;

    bool asleep = false;
    float torqueImpulse = 0;
    std::optional<Vec2> destination;
    std::unique_ptr<BodyState> state;
};
