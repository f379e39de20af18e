#pragma once

#include "core/Pool.h"

/// Reuses bullets, pick-ups, enemies and floating texts. It goes with its scene.
class DynamicObjectPool final : public Component {
public:
    static inline Ref<DynamicObjectPool> Instance;

    /// An active copy with its template's authored values, which has had its `Poolable::OnObjectSpawn`.
    SceneObject& GetObject(const Template& source, Vec2 position, float rotation = 0);
    /// Harmless to repeat. An object of a kind that the pool has never held is destroyed instead.
    void ReturnObject(SceneObject& object);
    void CleanNullObjects() { pool.DropDestroyed(); }

private:
    void OnCreate() override;

    Pool pool;
};
