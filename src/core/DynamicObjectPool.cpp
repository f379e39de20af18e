#include "core/DynamicObjectPool.h"

#include "core/Poolable.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

void DynamicObjectPool::OnCreate() {
    if (Instance) return Destroy(Object());
    Instance = this;
    pool.container = &CreateObject("Pool", &Object());
}

namespace {

/// A checked cast is dear when thousands of bullets spawn in a frame, and its answer is the same for every
/// component of a type, so each type is asked once and then cast plainly.
Poolable* AsPoolable(Component& component) {
    enum class Answer : uint8_t { Unknown, Yes, No };
    static std::vector<Answer> answers;  // by the index of the type
    const auto index = static_cast<size_t>(component.Type().index);
    if (index >= answers.size()) answers.resize(index + 1, Answer::Unknown);
    Answer& answer = answers[index];
    if (answer == Answer::Unknown) answer = dynamic_cast<Poolable*>(&component) ? Answer::Yes : Answer::No;
    return answer == Answer::Yes ? static_cast<Poolable*>(&component) : nullptr;
}

}  // namespace

SceneObject& DynamicObjectPool::GetObject(const Template& source, Vec2 position, float rotation) {
    SceneObject& object = pool.HandOut(source, position, rotation);
    for (const auto& component : object.Components()) {
        if (Poolable* poolable = AsPoolable(*component)) poolable->OnObjectSpawn();
    }
    return object;
}

void DynamicObjectPool::ReturnObject(SceneObject& object) {
    if (pool.HasQueue(object.name)) return pool.TakeBack(object);
    Log::Warning("[POOL] Oggetto {} non registrato nel pool. Distruzione.", object.name);
    Destroy(object);
}
