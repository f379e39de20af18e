#pragma once

#include "items/pickups/Pickup.h"

struct UnlockableSO;

/// A lore log or a blood sample lying in the arena; it unlocks what it carries for whoever takes it.
class PlayerPrefDropped final : public Pickup {
public:
    const UnlockableSO* unlockable = nullptr;
    bool isBloodSample = false;  // made once, not by the pool; it shows the sample and waits to be taken

    static void Describe(Schema<PlayerPrefDropped>& schema);

    /// A log from the pool blinks out if left lying.
    void OnObjectSpawn() override;
    /// For a sample made from its template, which the pool never hands out.
    void Carry(const UnlockableSO& entry);

private:
    void OnFrame() override;
    void Reward(Player& player) override;
};
