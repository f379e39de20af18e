/*
 * Spawns pooled objects one by one at random places around itself, then returns itself to the
 * pool.
 */
#include "player/gear/SpawnObjectHandler.h"

#include "core/Spawn.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/scene/Template.h"

void SpawnObjectHandler::Describe(Schema<SpawnObjectHandler>& schema) {
    schema.Field("objectToSpawn", &SpawnObjectHandler::objectToSpawn);
    schema.Field("maxSpawns", &SpawnObjectHandler::maxSpawns);
    schema.Field("spawnInterval", &SpawnObjectHandler::spawnInterval);
    schema.Field("spawnRange", &SpawnObjectHandler::spawnRange);
}

Sequence SpawnObjectHandler::Scatter() {
    for (int currentSpawns = 0; currentSpawns < maxSpawns; ++currentSpawns) {
        // The range is a half size: an x of 2 spreads them from -2 to 2.
        const Vec2 offset{Random::Range(-spawnRange.x, spawnRange.x),
                          Random::Range(-spawnRange.y, spawnRange.y)};
        if (objectToSpawn) SpawnPooled(*objectToSpawn, Position() + offset);
        // Also waits after the last spawn, so 3 spawns take three intervals before the handler
        // goes.
        co_await Seconds(spawnInterval);
    }
    ReturnToPool(Object());
}
