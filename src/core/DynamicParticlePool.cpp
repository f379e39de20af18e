#include "core/DynamicParticlePool.h"

#include "core/PooledParticle.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

void DynamicParticlePool::OnCreate() {
    if (Instance) return Destroy(Object());
    Instance = this;
    SurviveSceneLoads(Object());
    pool.container = &CreateObject("ParticlePool", &Object());
}

bool DynamicParticlePool::TakeRation(const Template& source) {
    const auto* effect = source.Get<PooledParticle>();
    if (!effect || effect->mostPerFrame <= 0) return true;
    Ration& ration = rations[&source];
    if (ration.frame != Time::FrameCount()) ration = {.frame = Time::FrameCount()};
    return ration.taken++ < effect->mostPerFrame;
}
