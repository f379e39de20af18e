#pragma once

#include "engine/scene/Component.h"

class NavigationGrid;

/// Flies its object towards a target, round the obstacles of the grid it is in. Pushed out of that grid, it
/// flies back in; outside any grid it has flown in, straight. It sets the object's position and keeps a
/// velocity of its own, so a body on the object may sleep.
class PathAgent final : public Component {
public:
    Ref<SceneObject> target;  // without one it comes to a stop
    bool canMove = true;      // while false it leaves the object alone; it then starts again from rest
    float maxSpeed = 3;
    float maxAcceleration = 8;
    float repathInterval = 0.5f;  // seconds; it also plans anew when the target has moved
    // The point of the object that is kept clear of the obstacles, from the object: the middle of a body that
    // hangs below it. The object itself still goes to the target.
    Vec2 pivot;

    static void Describe(Schema<PathAgent>& schema);

    Vec2 Velocity() const { return velocity; }

    /// For the engine, once a frame.
    void Step(float seconds);

private:
    void OnCreate() override;
    void OnEnable() override;

    Vec2 Steered() const { return Position() + pivot; }
    void Halt();
    NavigationGrid* CurrentGrid();
    void UpdatePath(NavigationGrid* grid, float seconds);
    Vec2 WantedVelocity(float seconds) const;
    void Move(const NavigationGrid* grid, float seconds);

    Vec2 velocity;
    std::vector<Vec2> path;  // the corners still to pass, the next one last
    Vec2 plannedGoal;
    Ref<NavigationGrid> home;  // the grid it last flew in
    float untilRepath = 0;
};
