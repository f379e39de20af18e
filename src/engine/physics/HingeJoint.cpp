/*
 * Lists the fields of a hinge that content may set, demands a Body beside it, and has the solver
 * drop its joint when the hinge is disabled.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Solver.h"

void HingeJoint::Describe(Schema<HingeJoint>& schema) {
    schema.Field("connectedBody", &HingeJoint::connectedBody);
    schema.Field("anchor", &HingeJoint::anchor);
    schema.Check([](const HingeJoint& hinge, Problems& problems) {
        problems.Unless(hinge.Get<Body>(), "needs a Body on the same object");
    });
}

void HingeJoint::OnDisable() {
    PhysicsSystem::Current().GetSolver().Remove(*this);
}
