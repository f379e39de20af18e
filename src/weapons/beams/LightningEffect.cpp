/*
 * Plays one lightning strike as a coroutine, from the choice of stops to the return to the pool.
 * ChooseStops fills `stops`, DrawBolt turns them into one jagged path shared by three lines, and
 * the lines thin out before Discharge deals the damage. The order matters, because drawing and
 * damage both work from the stops chosen at the start.
 */
#include "weapons/beams/LightningEffect.h"

#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Template.h"
#include "weapons/damage/HitReceiver.h"

void LightningEffect::Describe(Schema<LightningEffect>& schema) {
    schema.Field("damageAmount", &LightningEffect::damageAmount);
    schema.Field("range", &LightningEffect::range);
    schema.Field("damageRadius", &LightningEffect::damageRadius);
    schema.Field("enemyLayer", &LightningEffect::enemyLayer);
    schema.Field("segments", &LightningEffect::segments);
    schema.Field("contacts", &LightningEffect::contacts);
    schema.Field("lightningDuration", &LightningEffect::lightningDuration);
    schema.Field("maxOffset", &LightningEffect::maxOffset);
    schema.Field("lineRenderer", &LightningEffect::lineRenderer).Required();
    schema.Field("backLightning", &LightningEffect::backLightning).Required();
    schema.Field("ditherLightning", &LightningEffect::ditherLightning).Required();
    schema.Field("initialWidth", &LightningEffect::initialWidth);
    schema.Field("initialWidthBack", &LightningEffect::initialWidthBack);
    schema.Field("initialWidthDither", &LightningEffect::initialWidthDither);
    schema.Field("thunderCircle", &LightningEffect::thunderCircle);
    schema.Check([](const LightningEffect& lightning, Problems& problems) {
        problems.Unless(lightning.segments >= 2, "segments must be at least 2");
    });
}

void LightningEffect::Strike(Vec2 position, float damageAmount, float range) {
    // Spawning enables the effect before the two values below are set, so Flash must not use them
    // until a frame later.
    auto& lightning = *SpawnPooled(*Spawnables::instance->lightning, position).Get<LightningEffect>();
    lightning.damageAmount = damageAmount;
    lightning.range = range;
}

void LightningEffect::OnEnable() {
    // Hides whatever bolt the pooled object drew in its last use.
    SetStrength(0);
    Start(Flash());
}

Sequence LightningEffect::Flash() {
    co_await NextFrame();  // by when its maker has set its range
    ChooseStops();
    DrawBolt();
    // At a duration of 0.1 the lines have half their width after 0.05 seconds. Damage falls only
    // when this loop is over.
    for (float elapsed = 0; elapsed < lightningDuration; elapsed += Time::Delta()) {
        SetStrength(1 - elapsed / lightningDuration);
        co_await NextFrame();
    }
    SetStrength(0);
    Discharge();
    co_await Seconds(lightningDuration);
    ReturnToPool(Object());
}

void LightningEffect::ChooseStops() {
    stops.clear();
    for (const Collider* enemy : Physics::OverlapCircleAll(Position(), range, enemyLayer)) {
        // Enemies are taken in the order the physics query gives them, not by distance, until
        // `contacts` is reached.
        if (std::ssize(stops) < contacts) stops.push_back(enemy->Position());
    }
    // With 10 segments and 3 enemies found, 7 random stops follow, drawn from a square around the
    // effect that reaches `range` to each side. With no enemy in range all the stops are random.
    while (std::ssize(stops) < segments)
        stops.push_back(Position() + Vec2{Random::Range(-range, range), Random::Range(-range, range)});
}

void LightningEffect::DrawBolt() const {
    constexpr float kinkSpacing = 0.4f;
    constexpr float leastSwerve = 0.2f;  // of `maxOffset`
    std::vector<Vec2>& bolt = lineRenderer->points;
    bolt = {stops.front()};
    // The first stop starts the bolt, so there must be at least one; the schema's minimum for
    // `segments` sees to that.
    for (const Vec2 stop : std::span(stops).subspan(1)) {
        const Vec2 from = bolt.back();
        // Stops 2 apart give 5 pieces and so 4 kinks between them. Stops closer than about 0.6
        // give at most 1 piece and are joined by a straight line.
        const int pieces = RoundToInt(Distance(from, stop) / kinkSpacing);
        Vec2 side = (stop - from).Normalized().Perpendicular() * maxOffset;
        // Flipping `side` at each kink makes the zigzag, and the random share below varies its
        // depth.
        for (int kink = 1; kink < pieces; ++kink, side = -side) {
            const Vec2 along = Lerp(from, stop, static_cast<float>(kink) / pieces);
            bolt.push_back(along + side * Random::Range(leastSwerve, 1.0f));
        }
        bolt.push_back(stop);
    }
    backLightning->points = bolt;
    ditherLightning->points = bolt;
}

void LightningEffect::SetStrength(float share) const {
    lineRenderer->SetWidth(initialWidth * share);
    backLightning->SetWidth(initialWidthBack * share);
    ditherLightning->SetWidth(initialWidthDither * share);
}

void LightningEffect::Discharge() const {
    for (const Vec2 stop : stops) {
        SpawnEffect(thunderCircle, stop);
        // Searches afresh around the stored position, so an enemy that has moved out of the radius
        // since the bolt was drawn is missed. One that stands near two stops is hit at both, and
        // the alive test stops blows after it has died.
        for (const Collider* collider : Physics::OverlapCircleAll(stop, damageRadius, enemyLayer)) {
            auto* receiver = collider->Get<HitReceiver>();
            if (receiver && receiver->IsAlive()) receiver->ApplyHit(damageAmount, false);
        }
    }
}
