/*
 * Moves an object along a quadratic curve to its target, then invokes onComplete; if the target is
 * missing or vanishes on the way, the mover dies instead.
 */
#include "weapons/projectiles/CurvedMover.h"

#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/scene/Scene.h"

void CurvedMover::Describe(Schema<CurvedMover>& schema) {
    schema.Field("target", &CurvedMover::target);
    schema.Field("speed", &CurvedMover::speed);
    schema.Field("onComplete", &CurvedMover::onComplete);
    schema.Method("Die", &CurvedMover::Die);
}

void CurvedMover::OnFirstFrame() {
    if (!target) return Die();
    Start(MoveTo());
}

Sequence CurvedMover::MoveTo() {
    const Vec2 startPoint = Position();
    const Vec2 half = (target->Position() - startPoint) / 2;
    // The bulge is as wide as half the distance: for a target 10 to the right, the control point
    // lies at (5, 5) or (5, -5). It stays fixed, while the end of the curve follows the target.
    const Vec2 controlPoint = startPoint + half + half.Perpendicular() * (Random::Value() < 0.5f ? 1 : -1);
    for (float t = 0; t < 1;) {
        if (!target) co_return Die();
        t = Clamp01(t + Time::Delta() * speed);
        Object().SetPosition(
            Lerp(Lerp(startPoint, controlPoint, t), Lerp(controlPoint, target->Position(), t), t));
        co_await NextFrame();
    }
    onComplete.Invoke();
}

void CurvedMover::Die() {
    // Makes a repeated call harmless, with no second puff of dust.
    if (Object().IsDoomed()) return;
    SpawnEffect(Spawnables::instance->dust, Position());
    if (target) Destroy(*target);
    Destroy(Object());
}
