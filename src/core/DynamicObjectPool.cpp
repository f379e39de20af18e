#include "core/DynamicObjectPool.h"

#include "core/IPoolable.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

void DynamicObjectPool::OnCreate() {
    if (Instance) return Destroy(Object());
    Instance = this;
    pool.container = &CreateObject("Pool", &Object());
}

SceneObject& DynamicObjectPool::GetObject(const Template& source, Vec2 position, float rotation) {
    SceneObject& object = pool.HandOut(source, position, rotation);
    for (const auto& component : object.Components()) {
        if (auto* poolable = dynamic_cast<IPoolable*>(component.get())) poolable->OnObjectSpawn();
    }
    return object;
}

void DynamicObjectPool::ReturnObject(SceneObject& object) {
    if (pool.HasQueue(object.name)) return pool.TakeBack(object);
    Log::Warning("[POOL] Oggetto {} non registrato nel pool. Distruzione.", object.name);
    Destroy(object);
}
