/*
 * Gives drops their shared motion: no gravity while the delay lasts, then a slow sink, with
 * contact passed on to the subclass's Touch. Subclasses that override OnEnable or OnFrame have to
 * call these versions too, or the drop loses that behaviour.
 */
#include "items/drops/FloatingDrop.h"

#include "core/GameLayers.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "player/Player.h"

namespace {

constexpr float sinkingGravity = 0.5f;
constexpr float clearance = 0.3f;  // from the ground, for its own bulk

}  // namespace

void FloatingDrop::Describe(Schema<FloatingDrop>& schema) {
    schema.Field("rb", &FloatingDrop::rb).Required();
    schema.Field("delay", &FloatingDrop::delay);
}

Vec2 FloatingDrop::Scatter(Vec2 origin, Vec2 offset) {
    // An offset of length 1 is checked over 1.3, so a spot just short of the ground is rejected as
    // well.
    const bool isBlocked =
        static_cast<bool>(Physics::Raycast(origin, offset, offset.Length() + clearance, Layers::ground));
    return isBlocked ? origin : origin + offset;
}

void FloatingDrop::OnEnable() {
    // A reused body may still have the sinking gravity from its last drop.
    rb->gravityScale = 0;
}

void FloatingDrop::OnFrame() {
    delay -= Time::Delta();
    rb->gravityScale = delay > 0 ? 0 : sinkingGravity;
}

void FloatingDrop::OnTriggerBegin(Collider& other) {
    if (auto* player = other.Get<Player>()) Touch(*player);
}
