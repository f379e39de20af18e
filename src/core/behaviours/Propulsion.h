#pragma once

#include "engine/scene/Component.h"

class Body;

/// Gives a body a velocity, or moves its own object at it.
class RigidbodyVelocitySetter final : public Component {
public:
    Ref<Body> rb;
    bool startSetting = false;  // on its first frame
    bool continuous = true;     // on every frame
    Vec2 customSpeed;
    bool useTransform = false;  // moves the object, and needs no body

    static void Describe(Schema<RigidbodyVelocitySetter>& schema);

    void SetVelocity(Vec2 velocity);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Pushes a body once, for the length of one physics step.
class RandomForce final : public Component {
public:
    Ref<Body> rb;
    Vec2 direction;
    float power = 1;

    static void Describe(Schema<RandomForce>& schema);

private:
    void OnFirstFrame() override;
};
