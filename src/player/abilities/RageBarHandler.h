#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Image;

/// The meter of a mask that rages: hits fill it, and once it is full the rage lasts until it has drained.
class RageBarHandler final : public Component {
public:
    static inline Ref<RageBarHandler> instance;

    Ref<SceneObject> Folder;
    Ref<Image> currentRageBar;
    Ref<SceneObject> rageParticles;
    Color rageColor{1, 0, 0, 1};
    Color normalColor{1, 1, 1, 1};
    float maxTimeSinceLastGain = 1;  // seconds without a hit before it drains
    float gainCooldownTime = 0.2f;   // seconds after a gain in which further hits count for little

    float currentRage = 0;  // it drains by 1 a second
    bool isInRage = false;

    static void Describe(Schema<RageBarHandler>& schema);

    /// For each hit on an enemy.
    void AddRage(float damage);

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

    void SetRaging(bool value);
    void Drain();

    float timeSinceLastGain = 0;
    float gainCooldown = 0;
};
