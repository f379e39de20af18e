/*
 * Ties the level's data to the schema and rejects levels whose waves could get stuck.
 */
#include "core/run/LevelSO.h"

#include "core/run/StageSO.h"
#include "engine/audio/Sound.h"
#include "engine/content/Schema.h"
#include "engine/scene/Template.h"

namespace {

// Kinds or wave lists may supply the enemies. One filled kind is enough, since each batch rolls
// anew and a batch that finds nobody is simply followed by another. The wave lists count only as a
// pair, because the first wave draws from one and later waves from the other.
void CheckWavesCanEnd(const LevelSO& level, Problems& problems) {
    const bool hasKinds =
        !level.smallEnemies.empty() || !level.mediumEnemies.empty() || !level.ultraEnemies.empty();
    const bool hasWaves = !level.enemiesFirstWave.empty() && !level.enemiesSecondWave.empty();
    problems.Unless(hasKinds || hasWaves, "has a wave without enemies, which would never end");
    // Half of 1 is 0 in whole numbers, and EnemyBatch::Run starts a batch only while fewer enemies
    // than that are alive. A limit of 2 or 3 still leaves 1.
    problems.Unless(level.maxEnemies >= 2, "needs maxEnemies of at least 2, since a route may halve it");
}

}  // namespace

void LevelSO::Describe(Schema<LevelSO>& schema) {
    schema.Field("possibleStages", &LevelSO::possibleStages).Required();
    schema.Field("bosses", &LevelSO::bosses).Required();
    // Optional: without it the boss comes alone.
    schema.Field("secondBoss", &LevelSO::secondBoss);
    schema.Field("enemiesFirstWave", &LevelSO::enemiesFirstWave);
    schema.Field("enemiesSecondWave", &LevelSO::enemiesSecondWave);
    schema.Field("smallEnemies", &LevelSO::smallEnemies);
    schema.Field("mediumEnemies", &LevelSO::mediumEnemies);
    schema.Field("ultraEnemies", &LevelSO::ultraEnemies);
    schema.Field("addEnemiesOnPrefCheck", &LevelSO::addEnemiesOnPrefCheck);
    // Left empty, it switches the extra enemies off.
    schema.Field("prefCheck", &LevelSO::prefCheck);
    schema.Field("rangeSmallEnemies", &LevelSO::rangeSmallEnemies);
    schema.Field("rangeMediumEnemies", &LevelSO::rangeMediumEnemies);
    schema.Field("rangeUltraEnemies", &LevelSO::rangeUltraEnemies);
    schema.Field("waveTime", &LevelSO::waveTime);
    schema.Field("spawnTimer", &LevelSO::spawnTimer);
    schema.Field("maxEnemies", &LevelSO::maxEnemies);
    schema.Field("enemiesPerSpawn", &LevelSO::enemiesPerSpawn);
    schema.Field("capsuleChance", &LevelSO::capsuleChance);
    schema.Field("myFogColor", &LevelSO::myFogColor);
    schema.Field("exposure", &LevelSO::exposure);
    schema.Field("hueShift", &LevelSO::hueShift);
    schema.Field("saturation", &LevelSO::saturation);
    schema.Field("colorFilter", &LevelSO::colorFilter);
    schema.Field("levelTheme", &LevelSO::levelTheme);
    schema.Check(CheckWavesCanEnd);
}
