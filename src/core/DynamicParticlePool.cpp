#include "core/DynamicParticlePool.h"

#include "engine/scene/Scene.h"

void DynamicParticlePool::OnCreate() {
    if (Instance) return Destroy(Object());
    Instance = this;
    SurviveSceneLoads(Object());
    pool.container = &CreateObject("ParticlePool", &Object());
}
