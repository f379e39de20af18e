#include "core/CoreComponents.h"

#include "core/DynamicObjectPool.h"
#include "core/DynamicParticlePool.h"
#include "core/PlaySound.h"
#include "core/PlaySoundGlobal.h"
#include "core/PooledParticle.h"
#include "core/Spawnables.h"
#include "core/TickSystem.h"
#include "engine/scene/Register.h"

void RegisterCoreComponents() {
    RegisterComponents<DynamicObjectPool, DynamicParticlePool, ParticlePoolManager, PoolMember,
                       PooledParticle>();
    RegisterComponents<PlaySound, PlaySoundGlobal, Spawnables, TickSystem>();
}
