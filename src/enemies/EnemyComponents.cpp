#include "enemies/EnemyComponents.h"

#include "enemies/AnimationHelper.h"
#include "enemies/DestinationHandler.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTeleporter.h"
#include "enemies/EnemyVisualizer.h"
#include "enemies/ProceduralCorpse.h"
#include "engine/scene/Register.h"

void RegisterEnemyComponents() {
    RegisterRecords<EnemySO>();
    RegisterComponents<AnimationHelper, DestinationHandler, Enemy, EnemyTeleporter, EnemyTPPoint,
                       EnemyVisualizer, ProceduralCorpse>();
}
