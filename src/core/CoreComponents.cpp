/*
 * Registers the core types by name with the engine, so that scenes and templates can use them.
 * Records, which are content data such as levels and stages, go through RegisterRecords, while
 * parts of scene objects go through RegisterComponents. RegisterCoreComponents is the single entry
 * point and calls the four local groups, which exist only to keep the lists readable. A new core
 * type needs both its include and a line in one of the lists.
 */
#include "core/CoreComponents.h"

#include "core/Conjurer.h"
#include "core/DynamicObjectPool.h"
#include "core/DynamicParticlePool.h"
#include "core/GameManager.h"
#include "core/PlaySound.h"
#include "core/PlaySoundGlobal.h"
#include "core/PooledParticle.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/TickSystem.h"
#include "core/behaviours/AnimatorSetters.h"
#include "core/behaviours/Copiers.h"
#include "core/behaviours/Placement.h"
#include "core/behaviours/PlatformActivator.h"
#include "core/behaviours/Propulsion.h"
#include "core/presentation/CrossFaderHelper.h"
#include "core/presentation/Fader.h"
#include "core/presentation/GlobalShaderTime.h"
#include "core/presentation/HitFlash.h"
#include "core/presentation/PostProcessingColorChanger.h"
#include "core/presentation/SimpleGlobalColor.h"
#include "core/presentation/TextEffects.h"
#include "core/route/MapHandler.h"
#include "core/route/MapSelector.h"
#include "core/run/CoffinHandler.h"
#include "core/run/DifficultyHandler.h"
#include "core/run/EnemySpawner.h"
#include "core/run/GoToWaves.h"
#include "core/run/LevelSO.h"
#include "core/run/OnRestartDestroy.h"
#include "core/run/SpawnPointBehaviour.h"
#include "core/run/StageSO.h"
#include "core/run/Wave.h"
#include "core/run/WaveHandler.h"
#include "core/terrain/BrickableBlock.h"
#include "core/terrain/GroundDecals.h"
#include "core/terrain/ParticleLinks.h"
#include "core/terrain/Warnings.h"
#include "core/terrain/Water.h"
#include "core/unlocks/AchievementHandler.h"
#include "core/unlocks/UnlockableSO.h"
#include "engine/scene/Register.h"

namespace {

void RegisterPresentation() {
    RegisterComponents<CrossFaderHelper>();
    RegisterComponents<Fader>();
    RegisterComponents<GlobalShaderTime>();
    RegisterComponents<HitFlash>();
    RegisterComponents<PostProcessingColorChanger>();
    RegisterComponents<SimpleGlobalColor>();
    RegisterComponents<TextEffects>();
}

// Holds the types of a run together with those of the route between levels, MapHandler and
// MapSelector. LevelSO is the record from which Conjurer reads the mediumEnemies of the current
// level.
void RegisterRun() {
    RegisterRecords<LevelSO>();
    RegisterRecords<StageSO>();
    RegisterComponents<CoffinHandler>();
    RegisterComponents<DifficultyHandler>();
    RegisterComponents<EnemySpawner>();
    RegisterComponents<GoToWaves>();
    RegisterComponents<MapHandler>();
    RegisterComponents<MapSelector>();
    RegisterComponents<OnRestartDestroy>();
    RegisterComponents<SpawnPointBehaviour>();
    RegisterComponents<Wave>();
    RegisterComponents<WaveHandler>();
}

// Several of these types have no header of their own name, since one header may define more than
// one component. The list therefore goes by type, and including a header does not register what it
// defines.
void RegisterBehaviours() {
    RegisterComponents<AnimationSpeedSetter>();
    RegisterComponents<CopyPosition>();
    RegisterComponents<CopySprite>();
    RegisterComponents<CopyText>();
    RegisterComponents<JumpToPlayerPosition>();
    RegisterComponents<LineRendererPositionCopier>();
    RegisterComponents<LookAtTarget>();
    RegisterComponents<MoveToPosition>();
    RegisterComponents<PlatformActivator>();
    RegisterComponents<PlayAnimationOnEnable>();
    RegisterComponents<RandomForce>();
    RegisterComponents<RandomRotator>();
    RegisterComponents<RemoveParent>();
    RegisterComponents<RigidbodyVelocitySetter>();
}

// As with the behaviours, the includes do not match this list one to one, so a type added to an
// existing terrain header still needs its own line here.
void RegisterTerrain() {
    RegisterComponents<AlertHelper>();
    RegisterComponents<BlinkingDespawn>();
    RegisterComponents<BrickableBlock>();
    RegisterComponents<Buoyancy>();
    RegisterComponents<DynamicParticleTriggerUpdater>();
    RegisterComponents<GroundCheckerHandler>();
    RegisterComponents<GroundDepositor2D>();
    RegisterComponents<MultipleOceanWaves>();
    RegisterComponents<SeedInheritance>();
}

}  // namespace

// Records come before components here, as they do in RegisterRun.
void RegisterCoreComponents() {
    RegisterRecords<UnlockableSO>();
    RegisterComponents<AchievementHandler>();
    RegisterComponents<Conjurer>();
    RegisterComponents<GameManager>();
    RegisterComponents<Stats>();
    RegisterPresentation();
    RegisterRun();
    RegisterBehaviours();
    RegisterTerrain();
    // RegisterComponents takes one type or several, so a call with five is the same as five calls.
    // ParticlePoolManager is listed although it does nothing, because effect templates may carry
    // it and the loader has to recognise it.
    RegisterComponents<DynamicObjectPool, DynamicParticlePool, ParticlePoolManager, PoolMember,
                       PooledParticle>();
    RegisterComponents<PlaySound, PlaySoundGlobal, Spawnables, TickSystem>();
}
