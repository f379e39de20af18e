/*
 * Gives game rules plain functions for spawning, returning and playing sounds, so that they need
 * not know the pools. Objects and effects come from separate pools, and both must exist before
 * anything is spawned.
 */
#include "core/Spawn.h"

#include "core/DynamicObjectPool.h"
#include "core/DynamicParticlePool.h"
#include "core/PlaySoundGlobal.h"
#include "core/Pool.h"
#include "core/PooledParticle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

SceneObject& SpawnPooled(const Template& source, Vec2 position, float rotation) {
    return DynamicObjectPool::Instance->GetObject(source, position, rotation);
}

void ReturnToPool(SceneObject& object) {
    DynamicObjectPool::Instance->ReturnObject(object);
}

void Discard(SceneObject& object) {
    if (object.Get<PoolMember>()) return ReturnToPool(object);
    object.SetActive(false);
    Destroy(object);
}

SceneObject* SpawnEffect(const Template* effect, Vec2 position, float rotation) {
    // Null is ruled out before the template is read. A refused ration means that no copy is taken
    // from the pool at all.
    if (!effect || !DynamicParticlePool::Instance->TakeRation(*effect)) return nullptr;
    return &DynamicParticlePool::Instance->GetParticle(*effect, position, rotation);
}

SceneObject* SpawnEffectOrPooled(const Template& source, Vec2 position) {
    return source.Get<PooledParticle>() ? SpawnEffect(&source, position) : &SpawnPooled(source, position);
}

void PlaySfx(const Sound* sound) {
    // Without a sound player in the scene, the call does nothing.
    if (PlaySoundGlobal::instance) PlaySoundGlobal::instance->PlaySound(sound);
}
