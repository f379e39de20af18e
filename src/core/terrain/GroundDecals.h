#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Layers.h"

class Template;

/// Scatters decals on the ground below it, from a bounded set that it reuses.
class GroundDepositor2D final : public Component {
public:
    static inline Ref<GroundDepositor2D> instance;

    const Template* particlePrefab = nullptr;
    LayerMask groundLayer;
    float rangeX = 10;       // units to either side
    float rayDistance = 20;  // units downwards
    int maxPoolSize = 50;
    float spreadTime = 0;  // the longest wait between two decals, in seconds
    int debugDeposit = 10;
    bool deposit = false;  // deposits `debugDeposit` on the next frame
    bool clear = false;    // clears on the next frame

    static void Describe(Schema<GroundDepositor2D>& schema);

    void StartDeposit(int amount);
    void ClearAllParticles();

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

    Sequence Deposit(int amount);
    void PlaceAt(Vec2 point);
    SceneObject& TakeFromPool();

    std::vector<Ref<SceneObject>> made;
    SequenceHandle depositing;
};

/// Probes for ground below it, and may stick to it.
class GroundCheckerHandler final : public Component {
public:
    float raycastRange = 1;
    LayerMask groundLayer;
    bool attachToGround = false;
    EventList callBack;  // on every frame that the ground is in reach

    static void Describe(Schema<GroundCheckerHandler>& schema);

    void SetRaycastRange(float range) { raycastRange = range; }

private:
    void OnFrame() override;
};
