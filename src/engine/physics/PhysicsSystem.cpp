/*
 * Turns uneven frame times into steps of fixed length, then has the bodies drawn back by the time
 * that the steps ran ahead.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/base/Time.h"
#include "engine/physics/Solver.h"

namespace {

constexpr int mostStepsPerFrame = 12;
constexpr float clockSlack = 0.00001f;  // seconds; rounding must not cost or gain a frame its step

}  // namespace

PhysicsSystem::PhysicsSystem(const Content& content)
    : colliders(content), solver(std::make_unique<Solver>(colliders)) {
    current = this;
}

PhysicsSystem::~PhysicsSystem() {
    current = nullptr;
}

void PhysicsSystem::ShrinkToFit() {
    colliders.ShrinkToFit();
    if (solver->IsEmpty()) solver = std::make_unique<Solver>(colliders);
}

void PhysicsSystem::RunSteps() {
    lead -= Time::Delta();
    isStepping = true;
    int steps = 0;
    // With steps of 0.02 and a lead of 0.005, a frame of 0.03 leaves -0.025; two steps bring it to
    // 0.015, so bodies are drawn 0.75 of a step back.
    for (; lead < -clockSlack && steps < mostStepsPerFrame; ++steps) {
        lastStep = Time::FixedStep();
        lead += lastStep;
        solver->Step(lastStep, settings, colliders.Review());
        contacts.Update(colliders);
    }
    isStepping = false;
    if (steps == 0) colliders.Review();
    // Time still owed after the most steps is dropped, so one long frame does not burden the next.
    lead = std::max(lead, 0.0f);
    Interpolate();
}

void PhysicsSystem::Interpolate() {
    solver->ShowBehind(Clamp01(lead / lastStep));
}

float PhysicsSystem::ForceSeconds() const {
    return isStepping ? lastStep : Time::Delta();
}
