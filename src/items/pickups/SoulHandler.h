#pragma once

#include "items/pickups/Pickup.h"

/// A soul that floats where it was set free, and heals whoever takes it.
class SoulHandler final : public Pickup {
public:
    static void Describe(Schema<SoulHandler>& schema);

    void OnObjectSpawn() override { Appear(0); }

private:
    void OnFrame() override;
    void Reward(Player& player) override;
};
