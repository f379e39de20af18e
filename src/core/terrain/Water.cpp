/*
 * Moves a row of points around their rest places in sine and cosine, and lifts bodies that stay in
 * a trigger. The first frame lays out three parallel arrays with one entry per point, and later
 * frames recompute the points at intervals. The same points go to the line renderers and the edge
 * collider, so what is drawn and what is touched agree. The lifting shares no state with the
 * waves.
 */
#include "core/terrain/Water.h"

#include <cmath>
#include <numbers>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/render/LineRenderer.h"

void MultipleOceanWaves::Describe(Schema<MultipleOceanWaves>& schema) {
    schema.Field("lineRenderers", &MultipleOceanWaves::lineRenderers);
    schema.Field("edgeCollider", &MultipleOceanWaves::edgeCollider);
    schema.Field("pointsPerLine", &MultipleOceanWaves::pointsPerLine);
    schema.Field("waveLength", &MultipleOceanWaves::waveLength);
    schema.Field("amplitude", &MultipleOceanWaves::amplitude);
    schema.Field("speed", &MultipleOceanWaves::speed);
    schema.Field("horizontalOscillation", &MultipleOceanWaves::horizontalOscillation);
    schema.Field("lineLength", &MultipleOceanWaves::lineLength);
    schema.Field("updateInterval", &MultipleOceanWaves::updateInterval);
    schema.Field("significantChangeThreshold", &MultipleOceanWaves::significantChangeThreshold);
    schema.Field("disableCollider", &MultipleOceanWaves::disableCollider);
    // `OnFirstFrame` divides by pointsPerLine - 1 and `Wave` divides by waveLength, so one point
    // or a zero length would divide by zero.
    schema.Check([](const MultipleOceanWaves& waves, Problems& problems) {
        problems.Unless(waves.pointsPerLine >= 2, "needs at least 2 pointsPerLine");
        problems.Unless(waves.waveLength != 0, "needs a waveLength");
    });
}

void MultipleOceanWaves::OnFirstFrame() {
    constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
    points.clear();
    restX.clear();
    phaseOffsets.clear();
    for (int i = 0; i < pointsPerLine; ++i) {
        // The last point lands exactly on lineLength: with 50 points over 10 units, i = 49 gives
        // 49 / 49 * 10 = 10, and neighbours lie about 0.204 apart.
        restX.push_back(static_cast<float>(i) / static_cast<float>(pointsPerLine - 1) * lineLength);
        points.push_back({restX.back(), 0});
        phaseOffsets.push_back(Random::Range(0.0f, fullTurn));
    }
    lastUpdate = Time::Now();
    if (edgeCollider) edgeCollider->SetEnabled(!disableCollider);
    Publish();
}

void MultipleOceanWaves::OnFrame() {
    // Checked before the interval test, so a change of disableCollider takes effect on the next
    // frame and does not wait for an update.
    if (edgeCollider && edgeCollider->IsEnabled() == disableCollider)
        edgeCollider->SetEnabled(!disableCollider);
    const double now = Time::Now();
    if (now - lastUpdate <= updateInterval) return;
    lastUpdate = now;
    Update(now);
}

// Only a point that has moved enough is written, and the renderers and the collider only when one has.
void MultipleOceanWaves::Update(double time) {
    bool moved = false;
    for (int i = 0; i < std::ssize(points); ++i) {
        const Vec2 next = Wave(i, time);
        // The distance is taken from the last position written, not the last one computed, so
        // small steps add up until they pass the threshold and a slow wave still moves.
        if (Distance(next, points[i]) <= significantChangeThreshold) continue;
        points[i] = next;
        moved = true;
    }
    if (moved) Publish();
}

Vec2 MultipleOceanWaves::Wave(int point, double time) const {
    // Each point circles its rest place on an ellipse. With the defaults, phase 0 puts it 0.5 to
    // the right at height 0, and a quarter turn later it is at its rest x and height 1.
    const double phase = time * speed + restX[point] / waveLength + phaseOffsets[point];
    return {restX[point] + static_cast<float>(std::cos(phase)) * horizontalOscillation,
            amplitude * static_cast<float>(std::sin(phase))};
}

void MultipleOceanWaves::Publish() {
    for (const Ref<LineRenderer>& line : lineRenderers) {
        if (line) line->points = points;
    }
    if (edgeCollider) edgeCollider->SetPoints(points);
}

void Buoyancy::Describe(Schema<Buoyancy>& schema) {
    schema.Field("maxBuoyancyForce", &Buoyancy::maxBuoyancyForce);
}

// The force is scaled by the step, as it always has been: the authored figures are tuned to that.
void Buoyancy::OnTriggerStay(Collider& other) {
    Body* body = other.AttachedBody();
    if (!body) return;
    // With a maximum of 10, a body rising at 4 gets 6, one falling at 3 gets 10 rather than 13,
    // and one rising at 12 gets 0 instead of a push down. The maximum must not be negative,
    // because std::clamp needs its bounds in order.
    const float force = std::clamp(maxBuoyancyForce - body->velocity.y, 0.0f, maxBuoyancyForce);
    body->AddForce(Vec2{0, force * Time::FixedStep()});
}
