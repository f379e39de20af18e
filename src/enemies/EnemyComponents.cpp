/*
 * Registers the enemy records and components with the engine, all from one function. The types are
 * passed as template arguments, so adding one takes both its header above and its name in a list.
 */
#include "enemies/EnemyComponents.h"

#include "enemies/AnimationHelper.h"
#include "enemies/BossTriggers.h"
#include "enemies/DestinationHandler.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTeleporter.h"
#include "enemies/EnemyVisualizer.h"
#include "enemies/FinalBossFightTriggers.h"
#include "enemies/ProceduralCorpse.h"
#include "enemies/RandomSpawnInMap.h"
#include "enemies/TrueFinalBossSpawner.h"
#include "engine/scene/Register.h"

void RegisterEnemyComponents() {
    RegisterRecords<EnemySO>();
    RegisterComponents<AnimationHelper, DestinationHandler, Enemy, EnemyTeleporter, EnemyTPPoint,
                       EnemyVisualizer, ProceduralCorpse>();
    RegisterComponents<BossTriggers, FinalBossFightTriggers, RandomSpawnInMap, TrueFinalBossSpawner>();
}
