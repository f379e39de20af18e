#pragma once

#include "engine/scene/Component.h"

class Template;

/// Scatters pooled objects around itself, one at a time, and then goes back to the pool. The first is placed
/// as it is enabled, so what its maker fills in counts from the second.
class SpawnObjectHandler final : public Component {
public:
    const Template* objectToSpawn = nullptr;
    int maxSpawns = 5;
    float spawnInterval = 1;
    Vec2 spawnRange{1, 1};  // either way

    static void Describe(Schema<SpawnObjectHandler>& schema);

private:
    void OnEnable() override { Start(Scatter()); }

    Sequence Scatter();
};
