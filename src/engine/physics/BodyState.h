#pragma once

#include <box2d/box2d.h>

#include "engine/base/Math.h"

class Body;

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Keeps a running `Body`, its object and its twin in Box2D in agreement.
class BodyState {
public:
    static constexpr float leastMass = 0.0001f;

    explicit BodyState(Body& body) : body(body) {}

    /// Of a running body.
    static BodyState& Of(const Body& body);

    void Create(b2World& world);
    void Destroy();

    // Before a step, in this order.
    void PushPlace();
    void PushMotion(float seconds);
    /// After a step.
    void Pull();
    /// Draws the object this share of the last step back from where it is.
    void ShowBehind(float share);

    /// Parents come before their children, whom they carry along when they are moved.
    std::pair<int, int> Order() const;

    b2Body& Twin() const { return *twin; }
    void NoteShapeChanged() { appliedMass = 0; }

private:
    void PushMass();

    Body& body;
    b2Body* twin = nullptr;
    float appliedMass = 0;

    // What the body and its object were last seen with: any difference is the game's doing.
    Vec2 position;
    float rotation = 0;
    Vec2 velocity;

    Vec2 stepStart;
    bool isMovedByStep = false;
};
