/*
 * Keeps one Box2D revolute joint in line with each hinge. An update works out the joint that the
 * hinge wants now, finds the present one by the hinge's address in its user data, and makes it
 * anew only if the two differ.
 */
#include "engine/physics/Hinges.h"

#include "engine/physics/Body.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/HingeJoint.h"

namespace {

uintptr_t MarkOf(const HingeJoint& hinge) {
    return reinterpret_cast<uintptr_t>(&hinge);
}

/// Box2D drops a joint with either of its bodies, so it is looked up instead of kept.
b2RevoluteJoint* FindJoint(b2World& world, const HingeJoint& hinge) {
    b2Joint* joint = world.GetJointList();
    while (joint && joint->GetUserData().pointer != MarkOf(hinge)) joint = joint->GetNext();
    return static_cast<b2RevoluteJoint*>(joint);
}

bool Matches(b2RevoluteJoint& joint, const b2RevoluteJointDef& wanted) {
    return joint.GetBodyB() == wanted.bodyB && joint.GetLocalAnchorA() == wanted.localAnchorA &&
           joint.GetLocalAnchorB() == wanted.localAnchorB;
}

}  // namespace

void Hinges::Update(HingeJoint& hinge) {
    const Body* own = hinge.Get<Body>();
    Body* other = hinge.connectedBody.Get();
    if (!own || !other || own == other || !own->IsRunning() || !other->IsRunning()) return Remove(hinge);

    const Pose& ownPose = own->Object().WorldPose();
    const Pose& otherPose = other->Object().WorldPose();
    // The matching point is taken only when the partner changes. Taken at every step, it would
    // follow the bodies as they drift apart, and the joint would have nothing to pull back.
    if (hinge.anchoredBody != hinge.connectedBody) {
        hinge.anchoredBody = other;
        hinge.connectedAnchor = otherPose.Unapply(ownPose.Apply(hinge.anchor));
    }

    b2RevoluteJointDef wanted;
    wanted.bodyA = &BodyState::Of(*own).Twin();
    wanted.bodyB = &BodyState::Of(*other).Twin();
    // Box2D bodies have no scale, so the anchors carry it: (1, 0) at scale 2 becomes (2, 0).
    wanted.localAnchorA = ToBox2D(hinge.anchor * ownPose.scale);
    wanted.localAnchorB = ToBox2D(hinge.connectedAnchor * otherPose.scale);
    wanted.userData.pointer = MarkOf(hinge);
    if (b2RevoluteJoint* joint = FindJoint(world, hinge); joint && Matches(*joint, wanted)) return;
    Remove(hinge);
    world.CreateJoint(&wanted);
}

void Hinges::Remove(const HingeJoint& hinge) {
    if (b2Joint* joint = FindJoint(world, hinge)) world.DestroyJoint(joint);
}
