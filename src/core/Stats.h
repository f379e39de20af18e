#pragma once

#include "core/StatFields.h"
#include "engine/scene/Component.h"

/// Every number that a run changes. Rules read and write them in place; each load of the scene starts afresh.
class Stats final : public Component, public ResettableStats, public LastingStats {
public:
    enum class Effects { None, AttackBoost, FirerateBoost, BulletSpeedBoost, AimBoost };

    static inline Ref<Stats> instance;

    std::vector<Effects> activeEffects;
    std::vector<float> effectsTimer;  // the seconds left of each active effect

    static void Describe(Schema<Stats>& schema);

    // Each of these pairs adds one stack of a bonus, and takes all its stacks off again.

    void IncreaseDamageOnHit();
    void ResetDamageWave();

    void IncreaseDamageOnLifesteal();
    void ResetDamageWaveLeach();

    void IncreaseFirerateOnShoot();
    void ResetFirerate();

    void IncreaseFirerateDodge();
    void ResetFirerateDodge();

    /// Clears `canLifeSteal` for a moment.
    void CanLifeSteal();
    /// Clears `canTrueSlash` for a moment.
    void CanTrueSlash();

    void ResetStatsToDefault();

private:
    void OnCreate() override;
    void OnFrame() override;

    void CountDownEffects();
    void ApplyCaps();
    Sequence Suspend(bool Stats::*allowed, float seconds);
};
