#pragma once

class HingeJoint;
class b2World;

/// Gives each running hinge a joint in Box2D for as long as both of its bodies run.
class Hinges {
public:
    explicit Hinges(b2World& world) : world(world) {}

    /// Bodies must be in their places by now.
    void Update(HingeJoint& hinge);
    void Remove(const HingeJoint& hinge);

private:
    b2World& world;
};
