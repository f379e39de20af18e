#pragma once

#include "engine/scene/Component.h"

class Template;

/// Keeps a few enemies coming around the scene's spawn points, with no wave behind them.
class EnemySpawner final : public Component {
public:
    std::vector<const Template*> possibleEnemies;
    int toSpawnEnemies = 1;      // in each cycle
    int maxEnemies = 6;          // no cycle starts with this many alive
    float timeBetweenSpawn = 3;  // seconds

    std::vector<Ref<SceneObject>> enemies;  // those of its own that still exist

    static void Describe(Schema<EnemySpawner>& schema);

private:
    void OnFirstFrame() override { delay = timeBetweenSpawn; }
    void OnFrame() override;

    Sequence Cycle();
    Sequence SpawnOne(Vec2 anchor);
    bool IsCrowded(Vec2 position) const;

    float delay = 0;  // seconds until the next cycle may start
    SequenceHandle spawnSequence;
};
