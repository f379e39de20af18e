/*
 * Runs spawn cycles on a timer, independent of the waves. OnFrame starts a cycle when the delay is
 * over, the last cycle has ended and there is room; the cycle picks one spawn point and brings its
 * enemies in one after another. The list of living enemies links the two: it limits new cycles and
 * keeps new arrivals apart.
 */
#include "core/run/EnemySpawner.h"

#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/run/SpawnPointBehaviour.h"
#include "enemies/Enemy.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

void EnemySpawner::Describe(Schema<EnemySpawner>& schema) {
    schema.Field("possibleEnemies", &EnemySpawner::possibleEnemies).Required();
    schema.Field("toSpawnEnemies", &EnemySpawner::toSpawnEnemies);
    schema.Field("maxEnemies", &EnemySpawner::maxEnemies);
    schema.Field("timeBetweenSpawn", &EnemySpawner::timeBetweenSpawn);
}

void EnemySpawner::OnFrame() {
    // Counts on during a cycle. Two enemies take over 3.9 seconds, so with a delay of 3 the next
    // cycle can follow straight away.
    delay -= Time::Delta();
    // The limit is tested only here, so a cycle that starts just below it may end above it.
    if (delay <= 0 && !spawnSequence.IsRunning() && std::ssize(enemies) < maxEnemies) {
        spawnSequence = Start(Cycle());
        delay = timeBetweenSpawn;
    }
    std::erase_if(enemies, [](const Ref<SceneObject>& enemy) { return !enemy; });
}

Sequence EnemySpawner::Cycle() {
    std::vector<Vec2> anchors;
    for (const SpawnPointBehaviour& point : FindAll<SpawnPointBehaviour>())
        anchors.push_back(point.Position());
    if (anchors.empty()) co_return Log::Error("The scene has no spawn point for '{}'.", Object().name);

    const Vec2 chosenPosition = Random::Pick(anchors);
    co_await Seconds(0.75f);
    // Awaited in turn, so each search for a place already knows the enemies before it.
    for (int i = 0; i < toSpawnEnemies; ++i) co_await SpawnOne(chosenPosition);
}

Sequence EnemySpawner::SpawnOne(Vec2 anchor) {
    const Template& source = *Random::Pick(possibleEnemies);
    Vec2 position;
    do {
        position = anchor + Random::InsideUnitCircle() * SpawnPointBehaviour::reach;
        // One try per frame: a crowded spot delays the enemy without freezing the game.
        co_await NextFrame();
    } while (IsCrowded(position));
    SpawnEffect(Spawnables::instance->spawnFX, position);
    co_await Seconds(0.6f);

    SceneObject& spawned = Instantiate(source, position);
    enemies.emplace_back(&spawned);
    if (Enemy* enemy = spawned.Get<Enemy>()) {
        enemy->donGetPooledDestroy = true;  // in the pool it would count as alive for ever
        enemy->GiveDestination(Enemy::summonedDestination);
    }
    SpawnEffect(Spawnables::instance->spawnEXP, position);
    co_await Seconds(1);
}

bool EnemySpawner::IsCrowded(Vec2 position) const {
    return std::ranges::any_of(enemies, [&](const Ref<SceneObject>& enemy) {
        // An enemy may have vanished since OnFrame last tidied the list, hence the test of the
        // reference.
        return enemy && Distance(enemy->Position(), position) < SpawnPointBehaviour::spacing;
    });
}
