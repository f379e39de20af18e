#pragma once

#include "engine/scene/Component.h"

class Body;
class Player;

/// Something pooled that hangs for a moment where it was dropped, and then sinks to the ground.
class FloatingDrop : public Component {
public:
    Ref<Body> rb;
    float delay = 2;  // seconds of floating left

    static void Describe(Schema<FloatingDrop>& schema);

    /// The place at that offset, or else the origin if the ground lies between, where nobody could reach it.
    static Vec2 Scatter(Vec2 origin, Vec2 offset);

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;

private:
    virtual void Touch(Player& player) = 0;
};
