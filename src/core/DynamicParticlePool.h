#pragma once

#include <unordered_map>

#include "core/Pool.h"

/// Reuses one-shot effects, which hand themselves back through `PooledParticle`. It survives scene loads,
/// with only the effects still playing.
class DynamicParticlePool final : public Component {
public:
    static inline Ref<DynamicParticlePool> Instance;

    /// An active copy with its template's authored values.
    SceneObject& GetParticle(const Template& source, Vec2 position, float rotation = 0) {
        return pool.HandOut(source, position, rotation);
    }

    /// Counts one more against this frame's ration of that effect; false once that is used up.
    bool TakeRation(const Template& source);

    /// Adopts effects that it did not hand out.
    void ReturnParticle(SceneObject& effect) { pool.TakeBack(effect); }

private:
    struct Ration {
        int64_t frame = -1;
        int taken = 0;
    };

    void OnCreate() override;

    Pool pool;
    std::unordered_map<const Template*, Ration> rations;
};

/// A mark that effect templates may carry; it does nothing.
class ParticlePoolManager final : public Component {};
