#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/content/Asset.h"

class Template;
struct Music;
struct StageSO;
template <class T>
class Schema;

/// One level of a run: two waves and a boss.
struct LevelSO final : Record {
    std::vector<const StageSO*> possibleStages;  // one of them opens the level
    std::vector<const Template*> bosses;
    const Template* secondBoss = nullptr;  // placed beside the boss

    // Who comes. A batch draws from the list of its kind, and failing that from the list of its wave.
    std::vector<const Template*> enemiesFirstWave;
    std::vector<const Template*> enemiesSecondWave;
    std::vector<const Template*> smallEnemies;
    std::vector<const Template*> mediumEnemies;
    std::vector<const Template*> ultraEnemies;
    std::vector<const Template*> addEnemiesOnPrefCheck;  // mixed in while `prefCheck` is above 0
    std::string prefCheck;

    // How many come in a batch: from x up to y, which is left out.
    Vec2 rangeSmallEnemies;
    Vec2 rangeMediumEnemies;
    Vec2 rangeUltraEnemies;

    float waveTime = 30;       // the kill progress that ends a wave; a kill is worth 2
    float spawnTimer = 0.75f;  // seconds between batches
    int maxEnemies = 8;        // alive at once
    int enemiesPerSpawn = 2;   // a mixed batch is smaller than this
    float capsuleChance = 0.1f;

    // Looks and sound
    Color myFogColor{0, 0, 0, 0};
    float exposure = 0;
    float hueShift = 0;
    float saturation = 0;
    Color colorFilter{0, 0, 0, 0};
    const Music* levelTheme = nullptr;

    static void Describe(Schema<LevelSO>& schema);
};
