/*
 * Takes a living enemy out of play for some seconds and then sets it down at a random spot.
 * CallEnemyTeleport starts a sequence that hides the enemy, waits, picks a place clear of ground
 * and shows it again, with particles at both ends.
 */
#include "enemies/EnemyTeleporter.h"

#include "core/GameLayers.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int arrivalTries = 20;
constexpr float arrivalRoom = 0.5f;

void SetPresent(Enemy& enemy, bool present) {
    enemy.untargettable = !present;
    enemy.graphic->SetEnabled(present);
    SpawnEffect(Spawnables::instance->tpEnemyParticles, enemy.Position());
}

}  // namespace

void EnemyTeleporter::Describe(Schema<EnemyTeleporter>& schema) {
    schema.Field("minRange", &EnemyTeleporter::minRange);
    schema.Field("maxRange", &EnemyTeleporter::maxRange);
}

void EnemyTeleporter::CallEnemyTeleport(Enemy& enemy, float seconds) {
    if (!enemy.dead) Start(TP(&enemy, seconds));
}

Sequence EnemyTeleporter::TP(LifeRef<Enemy> enemy, float seconds) {
    SetPresent(*enemy, false);
    co_await Seconds(seconds);
    // The enemy may have died or gone during the wait.
    if (!enemy || enemy->dead) co_return;
    // Moved before it is shown, so the arrival particles appear at the new place.
    enemy->Object().SetPosition(ChooseArrival(enemy->Position()));
    SetPresent(*enemy, true);
}

Vec2 EnemyTeleporter::ChooseArrival(Vec2 fallback) const {
    for (int i = 0; i < arrivalTries; ++i) {
        const Vec2 spot{Random::Range(minRange.x, maxRange.x), Random::Range(minRange.y, maxRange.y)};
        if (!Physics::OverlapCircle(spot, arrivalRoom, Layers::ground)) return spot;
    }
    // With no free spot in 20 tries, the enemy returns where it vanished.
    return fallback;
}
