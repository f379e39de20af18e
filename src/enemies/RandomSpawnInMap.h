#pragma once

#include "engine/scene/Component.h"

class Template;

/// Drops its objects, one after another, at random places in a box over the arena, and goes when the boss
/// that made it has gone.
class RandomSpawnInMap final : public Component {
public:
    std::vector<const Template*> objectsToSpawn;  // in turn
    float spawnInterval = 1;                      // seconds
    int spawnLimit = 10;
    bool infiniteSpawn = false;
    Vec2 spawnAreaMin;
    Vec2 spawnAreaMax;
    int spawnCount = 0;
    int currentIndex = 0;
    SequenceHandle spawnSequence;
    Ref<SceneObject> createdBY;
    bool destroyIfCreatedNull = true;

    static void Describe(Schema<RandomSpawnInMap>& schema);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { spawnSequence.Stop(); }

    Sequence SpawnObjects();
};
