/*
 * Registers the component types of physics in one call: the body, five kinds of collider and the
 * hinge.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/TileCollider.h"
#include "engine/scene/Register.h"

void RegisterPhysicsTypes() {
    RegisterComponents<Body, CircleCollider, BoxCollider, CapsuleCollider, EdgeCollider, TileCollider,
                       HingeJoint>();
}
