/*
 * Turns a fired bullet into a beam whose path is traced within one frame and then kept. Enabling
 * only clears the last path; the first frame that is not paused traces it leg by leg, striking
 * enemies through Bullet::OnHit as the rays meet them. A Tip carries the position, direction,
 * bounces and target from leg to leg, and Next tells the loops whether to step on, begin a leg or
 * end. After that, frames narrow the line, lay the collider along the same points and strike again
 * at intervals, until the beam's age ends the bullet.
 */
#include "weapons/beams/LaserBeam.h"

#include "core/GameLayers.h"
#include "core/TickSystem.h"
#include "enemies/Enemy.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "weapons/Sight.h"
#include "weapons/projectiles/Bullet.h"

namespace {

// Age grows by the same amount in each unpaused frame, whatever its length, while the damage timer
// runs on real frame time.
constexpr float agePerFrame = TickSystem::tickTimerBULLET;
// Without this gap the next ray would start exactly on the surface just met and could meet it
// again.
constexpr float clearance = 0.01f;  // from a surface that the beam goes on from

}  // namespace

void LaserBeam::Describe(Schema<LaserBeam>& schema) {
    schema.Field("laserLength", &LaserBeam::laserLength);
    schema.Field("laserCurveResolution", &LaserBeam::laserCurveResolution);
    schema.Field("laserBouncies", &LaserBeam::laserBouncies);
    schema.Field("canLaserPierce", &LaserBeam::canLaserPierce);
    schema.Field("laserBoomerang", &LaserBeam::laserBoomerang);
    schema.Field("laserForwardFraction", &LaserBeam::laserForwardFraction);
    schema.Field("laserCanHome", &LaserBeam::laserCanHome);
    schema.Field("laserHomingTightness", &LaserBeam::laserHomingTightness);
    schema.Field("laserHomingDistance", &LaserBeam::laserHomingDistance);
    schema.Field("laserLifetime", &LaserBeam::laserLifetime);
    schema.Field("delayThreshold", &LaserBeam::delayThreshold);
    schema.Field("laserDamageInterval", &LaserBeam::laserDamageInterval);
    schema.Field("laserWidth", &LaserBeam::laserWidth);
    schema.Field("laserScrollSpeed", &LaserBeam::laserScrollSpeed);
    schema.Field("line", &LaserBeam::line).Required();
    schema.Field("edgeCollider", &LaserBeam::edgeCollider).Required();
    schema.Field("laserImpactFX", &LaserBeam::laserImpactFX);
    schema.Check([](const LaserBeam& beam, Problems& problems) {
        problems.Unless(beam.Get<Bullet>() != nullptr, "a laser needs a Bullet on its object");
        // TraceLeg divides by the resolution less 1, and Narrow divides by the lifetime, so these
        // two bounds keep both divisors above 0.
        problems.Unless(beam.laserCurveResolution >= 2, "laserCurveResolution must be at least 2");
        problems.Unless(beam.laserLifetime > 0, "laserLifetime must be above 0");
    });
}

void LaserBeam::OnCreate() {
    bullet = Get<Bullet>();
}

// The path waits for the next frame, so that whoever fired it has filled it in.
void LaserBeam::OnEnable() {
    life = {};
    line->points.clear();
    edgeCollider->SetEnabled(false);
}

void LaserBeam::OnFrame() {
    if (Time::Scale() <= 0) return;
    // True only in the first unpaused frame after enabling. Ignite has to run before Narrow, which
    // needs `fullWidth`, and before LayCollider, which needs the points.
    if (!std::exchange(life.laserPrecomputed, true)) Ignite();
    Narrow();
    LayCollider();
    TouchEnemiesWhenDue();
    line->textureOffset -= laserScrollSpeed * agePerFrame;
    life.laserElapsed += agePerFrame;
    if (life.laserElapsed >= laserLifetime) bullet->Die();
}

void LaserBeam::Ignite() {
    life.fullWidth = line->startWidth * laserWidth;
    edgeCollider->thickness *= laserWidth;
    Tip tip{.position = Position(),
            .direction = Object().Right(),
            .bouncesLeft = laserBouncies,
            .target = HomingTarget()};
    // With 2 bounces there are up to 3 legs. A leg that meets nothing also uses up a turn of this
    // loop, and the next one carries straight on from its end.
    for (int leg = 0; leg <= laserBouncies; ++leg) {
        if (TraceLeg(tip) == Next::Nothing) break;
    }
}

const Enemy* LaserBeam::HomingTarget() const {
    // Chosen once, from where the beam starts, and kept for the whole path.
    const Enemy* nearest = laserCanHome ? NearestEnemyInSight(Position(), Untargettable::Include) : nullptr;
    return nearest && Distance(Position(), nearest->Position()) <= laserHomingDistance ? nearest : nullptr;
}

LaserBeam::Next LaserBeam::TraceLeg(Tip& tip) {
    // A point is added before each step, so a leg in open air lays 8 points that span 7 steps: 10
    // / 7 is about 1.43 a step.
    const float step = laserLength / (laserCurveResolution - 1);
    // A fraction of 0.25 with 8 points gives 2, so the beam reverses before its third step.
    // `isReturning` stays with the tip, so later legs do not turn again.
    const int turningPoint = static_cast<int>(Clamp01(laserForwardFraction) * laserCurveResolution);
    for (int point = 0; point < laserCurveResolution; ++point) {
        line->points.push_back(tip.position);
        if (tip.target) {
            const Vec2 round = (tip.target->Position() - tip.position).Normalized().Perpendicular();
            // A tightness of 1 replaces the direction with the one round the target, and 0 leaves
            // the beam straight.
            tip.direction = Lerp(tip.direction, round, Clamp01(laserHomingTightness)).Normalized();
        }
        if (laserBoomerang && point == turningPoint && !std::exchange(tip.isReturning, true))
            tip.direction = -tip.direction;
        const auto hit = Physics::Raycast(tip.position, tip.direction, step, {Layers::ground, Layers::enemy},
                                          Layers::enemy);
        if (!hit) {
            tip.position += tip.direction * step;
        } else if (const Next next = Meet(*hit, tip); next != Next::Step) {
            return next;
        }
    }
    return Next::Leg;
}

LaserBeam::Next LaserBeam::Meet(const RayHit& hit, Tip& tip) {
    ShowImpact(hit.point, tip.direction);
    // A bounce adds no point of its own, because the leg that follows begins by adding the tip's
    // new position.
    if (hit.collider->Object().tag == Tags::ground && tip.bouncesLeft > 0) {
        --tip.bouncesLeft;
        tip.direction = Reflect(tip.direction, hit.normal).Normalized();
        tip.position = hit.point + tip.direction * clearance;
        return Next::Leg;
    }
    line->points.push_back(hit.point);
    Enemy* enemy = hit.collider->Get<Enemy>();
    // Ends the path at ground with no bounces left, and at a collider that carries no Enemy.
    if (!enemy) return Next::Nothing;
    bullet->OnHit(*enemy);
    tip.position = hit.point + tip.direction * clearance;
    // A piercing laser leaves the bullet's count alone, since the decrement is skipped. Otherwise
    // a count of 2 drops to 1 at the first enemy and the beam goes on, then to 0 at the second,
    // where it ends.
    return canLaserPierce || --bullet->piercingCount > 0 ? Next::Step : Next::Nothing;
}

void LaserBeam::ShowImpact(Vec2 position, Vec2 direction) const {
    if (!laserImpactFX) return;
    laserImpactFX->SetPosition(position);
    laserImpactFX->SetRotation(direction.Angle());
    laserImpactFX->SetActive(true);
}

void LaserBeam::Narrow() const {
    const float age = life.laserElapsed / laserLifetime;
    // With a lifetime of 2 and a threshold of 0.7, an elapsed 1.7 is an age of 0.85 and gives 0.5,
    // which is half the width. A threshold of 1 or more would divide by zero or less, so such a
    // beam keeps its full width.
    const float narrowing = delayThreshold < 1 ? (age - delayThreshold) / (1 - delayThreshold) : 0;
    line->SetWidth(life.fullWidth * (1 - SmoothStep(narrowing)));
}

/// Anew in each frame, because items may turn or swell the bullet under its beam.
void LaserBeam::LayCollider() {
    laserColliderPoints.clear();
    // The line's points are in world space and the collider's are relative to its object, hence
    // the inverse of the pose.
    for (const Vec2 point : line->points) laserColliderPoints.push_back(Object().WorldPose().Unapply(point));
    edgeCollider->SetPoints(laserColliderPoints);
    edgeCollider->SetEnabled(true);
}

void LaserBeam::TouchEnemiesWhenDue() {
    constexpr float reach = 0.2f;
    life.laserDamageTimer += Time::Delta();
    if (life.laserDamageTimer < laserDamageInterval) return;
    life.laserDamageTimer = 0;
    for (const Vec2 point : line->points) {
        for (const Collider* collider : Physics::OverlapCircleAll(point, reach, Layers::enemy)) {
            if (auto* enemy = collider->Get<Enemy>()) bullet->OnHit(*enemy);
        }
    }
}
