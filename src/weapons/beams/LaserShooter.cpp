/*
 * Recasts a straight beam from its object in each unpaused frame while it burns, so that it
 * follows turns and moves. FireLaser resets the timer and hides the beam; OnFrame then finds the
 * end, stretches the line and the collider to it, and shows or hides both together.
 */
#include "weapons/beams/LaserShooter.h"

#include "core/Spawn.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Template.h"

void LaserShooter::Describe(Schema<LaserShooter>& schema) {
    schema.Field("groundLayer", &LaserShooter::groundLayer);
    schema.Field("objectToSpawn", &LaserShooter::objectToSpawn);
    schema.Field("laserDuration", &LaserShooter::laserDuration);
    schema.Field("laserLength", &LaserShooter::laserLength);
    schema.Field("lineRenderer", &LaserShooter::lineRenderer).Required();
    schema.Field("edgeCollider", &LaserShooter::edgeCollider).Required();
    schema.Method("FireLaser", &LaserShooter::FireLaser);
}

// It shows from its first frame on, once it knows where it ends.
void LaserShooter::FireLaser() {
    laserTimer = 0;
    laserActive = true;
    Show(false);
}

void LaserShooter::OnFrame() {
    if (!laserActive || Time::Scale() <= 0) return;
    const auto hit = Physics::Raycast(Position(), Object().Right(), laserLength, groundLayer);
    if (hit) SpawnEffect(objectToSpawn, hit->point, Object().Rotation());
    StretchTo(hit ? hit->point : Position() + Object().Right() * laserLength);
    // Time is counted after the cast, so the frame that uses up the duration still spawns its
    // effect at the ground and then hides the beam.
    laserTimer += Time::Delta();
    laserActive = laserTimer < laserDuration;
    Show(laserActive);
}

void LaserShooter::StretchTo(Vec2 end) const {
    lineRenderer->points = {Position(), end};
    // The line takes world points, but the collider needs them relative to its own object, which
    // may have another pose than this one.
    const Pose& pose = edgeCollider->Object().WorldPose();
    edgeCollider->SetPoints(std::array{pose.Unapply(Position()), pose.Unapply(end)});
}

void LaserShooter::Show(bool shown) const {
    lineRenderer->SetEnabled(shown);
    edgeCollider->SetEnabled(shown);
}
