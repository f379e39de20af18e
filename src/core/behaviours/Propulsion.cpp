/*
 * Sets things moving, either by writing a velocity to a body, by shifting an object directly, or
 * by a single push. `SetVelocity` does the work for the first frame, for every frame and for calls
 * by name from content.
 */
#include "core/behaviours/Propulsion.h"

#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"

void RigidbodyVelocitySetter::Describe(Schema<RigidbodyVelocitySetter>& schema) {
    schema.Field("rb", &RigidbodyVelocitySetter::rb);
    schema.Field("startSetting", &RigidbodyVelocitySetter::startSetting);
    schema.Field("continuous", &RigidbodyVelocitySetter::continuous);
    schema.Field("customSpeed", &RigidbodyVelocitySetter::customSpeed);
    schema.Field("useTransform", &RigidbodyVelocitySetter::useTransform);
    schema.Method("SetVelocity", &RigidbodyVelocitySetter::SetVelocity);
}

void RigidbodyVelocitySetter::OnFirstFrame() {
    if (startSetting) SetVelocity(customSpeed);
}

void RigidbodyVelocitySetter::OnFrame() {
    if (continuous) SetVelocity(customSpeed);
}

void RigidbodyVelocitySetter::SetVelocity(Vec2 velocity) {
    if (useTransform) {
        // One call moves the object by a single frame's share of the velocity, so lasting motion
        // needs `continuous`. A velocity of 10 over 0.02 seconds shifts it by 0.2.
        Object().SetPosition(Position() + velocity * Time::Delta());
    } else if (rb) {
        rb->velocity = velocity;
    }
}

void RandomForce::Describe(Schema<RandomForce>& schema) {
    schema.Field("rb", &RandomForce::rb).Required();
    schema.Field("direction", &RandomForce::direction);
    schema.Field("power", &RandomForce::power);
}

void RandomForce::OnFirstFrame() {
    // Force times one step makes an impulse. The direction is not normalised, so its length counts
    // as well: (2, 0) with a power of 3 and a step of 0.02 seconds gives 0.12.
    rb->AddImpulse(direction * power * Time::FixedStep());
}
