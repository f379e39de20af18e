#pragma once

#include "items/pickups/Pickup.h"

class Template;
struct Sprite;

/// The run's currency, which also carries clots and experience. It bursts out before it can be attracted.
class GemHandler final : public Pickup {
public:
    int count = 1;                      // worth in experience
    int currencyCount = 1;              // worth in gems
    std::vector<const Sprite*> sprite;  // each life shows one of these
    Vec2 forceDirection{0, 1};  // of the burst, and its length counts; random unless its maker sets it

    static void Describe(Schema<GemHandler>& schema);

    /// A gem from the pool that bursts this way.
    static GemHandler& Spawn(const Template& source, Vec2 position, Vec2 direction);

    void OnObjectSpawn() override;

private:
    void OnFrame() override;
    void Reward(Player& player) override;

    void Burst();
    void Slide(float distance);

    float force = 0;  // the burst's speed
    float originalForce = 0;
    float dropTimer = 0;  // seconds of burst left
};
