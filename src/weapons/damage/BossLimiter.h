#pragma once

#include <vector>

template <class T>
class Schema;

/// Keeps a boss from melting: it shields the fight's opening, and damps damage that comes too fast.
class BossLimiter {
public:
    float initialProtectionDurationBoss = 4;    // seconds
    float initialDamageReductionBoss = 0.985f;  // fades to nothing over that time
    float timeWindowBoss = 4;                   // seconds for which a hit is remembered
    float maxDpsFractionBoss = 0.17f;           // the share of its health that one window takes undamped
    float minDamagePercentBoss = 0.08f;         // the share of a hit that always lands

    static void Describe(Schema<BossLimiter>& schema);

    void BeginFight();
    void Advance(float seconds);
    /// Remembers a hit, and gives the part of it that lands.
    float Limit(float damage, float hpMax);

private:
    struct RecentHit {
        float damage;  // before limiting
        float time;
    };

    float OpeningFactor() const;
    float RateFactor(float hpMax) const;

    std::vector<RecentHit> recentDamage;
    float currentTime = 0;
};
