/*
 * Scales down the damage a boss takes, by the fight's age and by the damage of the last few
 * seconds. BeginFight clears the history, Advance moves the clock and forgets old hits, and Limit
 * relies on both being current.
 */
#include "weapons/damage/BossLimiter.h"

#include "engine/content/Schema.h"

namespace {

constexpr size_t usualMostRecentHits = 512;

}  // namespace

void BossLimiter::Describe(Schema<BossLimiter>& schema) {
    schema.Field("initialProtectionDurationBoss", &BossLimiter::initialProtectionDurationBoss);
    schema.Field("initialDamageReductionBoss", &BossLimiter::initialDamageReductionBoss);
    schema.Field("timeWindowBoss", &BossLimiter::timeWindowBoss);
    schema.Field("maxDpsFractionBoss", &BossLimiter::maxDpsFractionBoss);
    schema.Field("minDamagePercentBoss", &BossLimiter::minDamagePercentBoss);
}

void BossLimiter::BeginFight() {
    currentTime = 0;
    recentDamage.clear();
    recentDamage.reserve(usualMostRecentHits);
}

void BossLimiter::Advance(float seconds) {
    currentTime += seconds;
    std::erase_if(recentDamage,
                  [&](const RecentHit& hit) { return currentTime - hit.time > timeWindowBoss; });
}

float BossLimiter::Limit(float damage, float hpMax) {
    // At the very start the opening factor is 0.015, so the floor of 0.08 decides.
    const float share = std::max(OpeningFactor() * RateFactor(hpMax), minDamagePercentBoss);
    // Stored after the share is worked out, so a hit never damps itself.
    recentDamage.push_back({damage, currentTime});
    return damage * share;
}

float BossLimiter::OpeningFactor() const {
    if (currentTime >= initialProtectionDurationBoss) return 1;
    // Halfway through the 4 seconds this gives 1 - 0.985 * 0.5, about 0.51.
    return 1 - initialDamageReductionBoss * (1 - currentTime / initialProtectionDurationBoss);
}

float BossLimiter::RateFactor(float hpMax) const {
    const float cap = maxDpsFractionBoss * hpMax;
    float recent = 0;
    for (const RecentHit& hit : recentDamage) recent += hit.damage;
    // With 1000 health the cap is 170, so 340 remembered gives 0.5.
    return recent > cap ? cap / recent : 1;
}
