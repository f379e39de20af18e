#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Component.h"

class Template;
struct UnlockableSO;

/// The unlocks that tell the story, and the lore logs that the dead drop now and then.
class Achievements final : public Component {
public:
    static inline Ref<Achievements> instance;

    const UnlockableSO* wakeUp = nullptr;
    std::vector<const UnlockableSO*> logs;
    float enemyLogDropChance = 0.002f;
    float bossLogDropChance = 0.1f;
    const Template* dropBlinker = nullptr;  // the log's pick-up, from the pool
    /// Its own, so that whether a save has logs left to find never changes what a run's seed brings.
    RandomGenerator rolls;

    static void Describe(Schema<Achievements>& schema);

    /// Every death rolls for one log not found yet, which lies where the enemy fell.
    void TryDropLog(bool isBoss, Vec2 position);

private:
    void OnCreate() override;
};
