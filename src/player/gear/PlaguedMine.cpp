/*
 * Lays mines around the player at intervals and makes a mine burst on touch or when its time runs
 * out. Both ways end in Die, which spawns the burst, shows dust and destroys the mine. The side a
 * mine belongs to decides who sets it off and where the burst's damage comes from.
 */
#include "player/gear/PlaguedMine.h"

#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "player/Player.h"
#include "weapons/damage/DamageDealer.h"

void PlaguedMine::Describe(Schema<PlaguedMine>& schema) {
    schema.Field("spawnOnContact", &PlaguedMine::spawnOnContact);
    schema.Field("damage", &PlaguedMine::damage);
    schema.Field("isEnemy", &PlaguedMine::isEnemy);
    schema.Field("despawnTimer", &PlaguedMine::despawnTimer);
    schema.Method("Die", &PlaguedMine::Die);
}

void PlaguedMine::OnTriggerBegin(Collider& other) {
    // An enemy's mine answers only to the player, and the player's only to enemies; other
    // colliders pass over it.
    if (isEnemy ? other.Get<Player>() != nullptr : other.Get<Enemy>() != nullptr) Die();
}

void PlaguedMine::Die() {
    if (Object().IsDoomed()) return;  // two may touch it in one step
    if (spawnOnContact) {
        auto* dealer = Instantiate(*spawnOnContact, Position()).Get<DamageDealer>();
        // Only the player's mines pass on their own damage; a burst without a DamageDealer is left
        // as it is.
        if (dealer && !isEnemy) dealer->SetDamage(damage);
    }
    SpawnEffect(Spawnables::instance->dust, Position());
    Destroy(Object());
}

void PlaguedMineSpawner::Describe(Schema<PlaguedMineSpawner>& schema) {
    schema.Field("mines", &PlaguedMineSpawner::mines).Required();
}

void PlaguedMineSpawner::OnFirstFrame() {
    constexpr float interval = 6;
    CallEvery(interval, interval, &PlaguedMineSpawner::LayMines);
}

void PlaguedMineSpawner::LayMines() {
    constexpr float scatter = 2;
    for (int copy = 0; copy < Stats::instance->plagueMines; ++copy) {
        // Kept in a variable so that the mine and its dust share one random spot, at most 2 units
        // from the spawner.
        const Vec2 position = Position() + scatter * Random::InsideUnitSphere();
        Instantiate(*mines, position);
        SpawnEffect(Spawnables::instance->dust, position);
    }
}
