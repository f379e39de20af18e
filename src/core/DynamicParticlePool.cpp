#include "core/DynamicParticlePool.h"

#include "core/PooledParticle.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

// Every scene brings a copy of its own, which stands down. Its arrival means that a scene has been loaded,
// and the copies left idle are given back, so that the effects of one run do not weigh on the next.
void DynamicParticlePool::OnCreate() {
    if (Instance) {
        Instance->pool.DropIdle();
        return Destroy(Object());
    }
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
