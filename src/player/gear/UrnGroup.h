#pragma once

#include "engine/scene/Component.h"

/// On every enemy: while the player is near and carries the URN OF SOULS, it feeds them its health.
class UrnGroup final : public Component {
public:
    static constexpr bool addedByCode = true;  // every enemy adds its own

private:
    void OnEnable() override { Start(DrainLoop()); }
    void OnFrame() override;
    void OnDisable() override;

    Sequence DrainLoop();
    void Drain();
    float DistanceToPlayer() const;

    Ref<SceneObject> tempFX;  // made on first use, and kept from life to life
};
