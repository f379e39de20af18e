#pragma once

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/TriggerContacts.h"

class Solver;

/// All that physics keeps during one launch, and its clock.
class PhysicsSystem {
public:
    explicit PhysicsSystem(const Content& content);
    ~PhysicsSystem();

    static PhysicsSystem& Current() { return *current; }

    /// Steps until it has caught up with the frame or just passed it, with trigger contacts after each step.
    void RunSteps();
    /// Sets the bodies' draw offsets to the frame's own moment; one that was teleported gets none.
    void Interpolate();

    /// Between scenes: keeps no more room than the colliders left need, and starts Box2D afresh if it holds
    /// nothing, as it never gives back what it has once used.
    void ShrinkToFit();

    /// How long a force acts that is applied now.
    float ForceSeconds() const;
    Solver& GetSolver() { return *solver; }

    /// Counts up whenever a body starts or stops running.
    uint32_t bodyChanges = 0;
    Physics::Settings settings;
    ColliderIndex colliders;
    TriggerContacts contacts;

private:
    static inline PhysicsSystem* current = nullptr;

    std::unique_ptr<Solver> solver;
    float lead = 0;  // seconds by which the steps are ahead of the game's clock
    float lastStep = 1;
    bool isStepping = false;
};

void RegisterPhysicsTypes();
