#include "core/Spawn.h"

#include "core/DynamicObjectPool.h"
#include "core/DynamicParticlePool.h"
#include "core/PlaySoundGlobal.h"

SceneObject& SpawnPooled(const Template& source, Vec2 position, float rotation) {
    return DynamicObjectPool::Instance->GetObject(source, position, rotation);
}

void ReturnToPool(SceneObject& object) {
    DynamicObjectPool::Instance->ReturnObject(object);
}

SceneObject* SpawnEffect(const Template* effect, Vec2 position, float rotation) {
    return effect ? &DynamicParticlePool::Instance->GetParticle(*effect, position, rotation) : nullptr;
}

void PlaySfx(const Sound* sound) {
    if (PlaySoundGlobal::instance) PlaySoundGlobal::instance->PlaySound(sound);
}
