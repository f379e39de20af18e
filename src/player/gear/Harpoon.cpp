/*
 * Keeps a line stretched from a tether to one enemy while a countdown runs, then hits that enemy
 * and gives the tether back to its pool. The maker has to set the enemy before the first frame,
 * because a frame that finds none, or one no longer running, ends the tether without a strike.
 */
#include "player/gear/Harpoon.h"

#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Stats.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/render/LineRenderer.h"
#include "weapons/damage/HitReceiver.h"

void Harpoon::Describe(Schema<Harpoon>& schema) {
    schema.Field("damage", &Harpoon::damage);
    schema.Field("waitTimer", &Harpoon::waitTimer);
    schema.Field("creator", &Harpoon::creator);
    schema.Field("head", &Harpoon::head);
    schema.Check([](const Harpoon& harpoon, Problems& problems) {
        const auto* rope = harpoon.Get<LineRenderer>();
        if (!rope || rope->points.size() != 2) problems.Add("a tether needs a LineRenderer of two points");
    });
}

void Harpoon::OnCreate() {
    line = Get<LineRenderer>();
}

void Harpoon::OnFrame() {
    waitTimer -= Time::Delta();
    if (!nearbyEnemy || !nearbyEnemy->IsRunning()) return ReturnToPool(Object());
    StretchTo(nearbyEnemy->Object());
    if (waitTimer > 0) return;
    nearbyEnemy->hitReceiver->ApplyHit(damage, Random::Value() < Stats::instance->critChanceMulti);
    ReturnToPool(Object());
}

// The turn must come first, as both end points are measured in the space it sets up. With the
// target 4 units away, the far point is {4, 0}.
void Harpoon::StretchTo(const SceneObject& target) {
    GameManager::RotateToTarget(Object(), &target);
    if (creator) line->points.front() = Object().WorldPose().Unapply(creator->Position());
    line->points.back() = {Distance(Position(), target.Position()), 0};
    if (head) head->SetLocalPosition(line->points.back());
}
