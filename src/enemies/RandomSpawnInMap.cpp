/*
 * Drops templates from a list at random points of a box, at a fixed interval, up to a limit or
 * without end. OnFirstFrame starts the sequence and OnDisable stops it, while OnFrame destroys the
 * object once its creator is gone. CheckBox reports settings the loop cannot work with.
 */
#include "enemies/RandomSpawnInMap.h"

#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace {

void CheckBox(const RandomSpawnInMap& rain, Problems& problems) {
    problems.Unless(!rain.objectsToSpawn.empty(), "has nothing to drop");
    for (const Template* dropped : rain.objectsToSpawn) {
        // Ends the check at the first empty entry, so the box and interval go unchecked.
        if (!dropped) return problems.Add("lists something to drop that is none");
    }
    problems.Unless(rain.spawnAreaMin.x <= rain.spawnAreaMax.x && rain.spawnAreaMin.y <= rain.spawnAreaMax.y,
                    "needs spawnAreaMin below and left of spawnAreaMax");
    // An interval of zero passes for a limited rain, which spawnLimit still ends.
    problems.Unless(rain.spawnInterval > 0 || !rain.infiniteSpawn,
                    "would drop without end in a single frame");
}

}  // namespace

void RandomSpawnInMap::Describe(Schema<RandomSpawnInMap>& schema) {
    schema.Field("objectsToSpawn", &RandomSpawnInMap::objectsToSpawn);
    schema.Field("spawnInterval", &RandomSpawnInMap::spawnInterval);
    schema.Field("spawnLimit", &RandomSpawnInMap::spawnLimit);
    schema.Field("infiniteSpawn", &RandomSpawnInMap::infiniteSpawn);
    schema.Field("spawnAreaMin", &RandomSpawnInMap::spawnAreaMin);
    schema.Field("spawnAreaMax", &RandomSpawnInMap::spawnAreaMax);
    schema.Field("destroyIfCreatedNull", &RandomSpawnInMap::destroyIfCreatedNull);
    schema.Check(CheckBox);
}

void RandomSpawnInMap::OnFirstFrame() {
    spawnSequence = Start(SpawnObjects());
}

void RandomSpawnInMap::OnFrame() {
    // A createdBY that was never set counts as gone too, so it must be set before this runs or the
    // flag switched off.
    if (destroyIfCreatedNull && !createdBY) Destroy(Object());
}

Sequence RandomSpawnInMap::SpawnObjects() {
    while (!objectsToSpawn.empty() && (infiniteSpawn || spawnCount < spawnLimit)) {
        const Vec2 place{Random::Range(spawnAreaMin.x, spawnAreaMax.x),
                         Random::Range(spawnAreaMin.y, spawnAreaMax.y)};
        Instantiate(*objectsToSpawn[currentIndex], place);
        ++spawnCount;
        // Three objects fall in the order 0, 1, 2, 0. The loop condition rules out an empty list
        // and with it a division by zero.
        currentIndex = (currentIndex + 1) % static_cast<int>(objectsToSpawn.size());
        co_await Seconds(spawnInterval);
    }
}
