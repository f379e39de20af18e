// How much a hit is worth.

#include "core/Spawn.h"
#include "core/Stats.h"
#include "core/run/DifficultyHandler.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/preferences/Preferences.h"
#include "interface/SaveKeys.h"
#include "player/MaskNames.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/gun/Weapon.h"

namespace {

constexpr float difficultyStepsPerLevel = 3;
constexpr float plagueWeakeningFactor = 1.25f;
constexpr float bleedingFactor = 1.1f;
constexpr float plaguedPlayerFactor = 0.9f;
constexpr float barbedOwlFactor = 1.2f;
constexpr float tendonBreakerBonus = 0.5f;  // for each copy
constexpr float leastHostileDamage = 4;

/// From 0 at 20 maximum health to 1 at 100.
float Bulk(const Player& player) {
    return Clamp01((player.hpMax - 20) / 80);
}

/// From 0 at 60 maximum health to 1 at 20.
float Frailty(const Player& player) {
    return Clamp01((60 - player.hpMax) / 40);
}

/// The first copy of such an item gives the whole bonus, and each further one half of it, up to triple
/// damage.
float StackedFactor(int copies, float bonus) {
    return copies > 0 ? std::min(1 + (1 + 0.5f * static_cast<float>(copies - 1)) * bonus, 3.0f) : 1;
}

float ThornyHeart(const Stats& stats, const Player& player) {
    return stats.thornyHeart > 0 && player.hp >= 0.9f * player.hpMax ? 1.15f : 1;
}

float CorruptedAnvil(const Stats& stats, const Player&) {
    return stats.corruptedAnvil > 0 ? stats.gravityMultiplier - 1 + static_cast<float>(stats.corruptedAnvil)
                                    : 1;
}

float ThickSkin(const Stats& stats, const Player& player) {
    return StackedFactor(stats.thickSkin, Bulk(player));
}

float StarvedCore(const Stats& stats, const Player& player) {
    return StackedFactor(stats.starvedCore, 0.8f * Frailty(player));
}

/// The items that multiply every hit of the player's, whatever it lands on.
constexpr std::array itemFactors{ThornyHeart, CorruptedAnvil, ThickSkin, StarvedCore};

bool IsRipeForCrescentBlade(const Enemy& enemy, int copies) {
    const int extraHealth = (copies - 1) / 20;
    return copies > 0 && enemy.hp <= 0.1f * enemy.hpMax + static_cast<float>(extraHealth);
}

float CritFactor(const Stats& stats) {
    return stats.precisionStrikeSystem > 0 ? 1.8f + stats.precisionStrikeSystem / 5 : 1.5f;
}

/// A bigger body is hit harder.
float BulkFactor(const Player& player) {
    return 0.8f + 0.9f * Bulk(player);
}

/// From 1 without armour down to a half at 2.
float ArmorFactor(const Stats& stats) {
    return 1 - 0.5f * std::pow(Clamp01(stats.armor / 2), 1.5f);
}

}  // namespace

float DamageDealer::StartingDamage() const {
    if (isEnemy && enemyCopy) {
        const EnemySO& kind = *enemyCopy->reference;
        const auto steps = static_cast<float>(DifficultyHandler::instance->currentDifficulty);
        return kind.damage + kind.damagePerLevel * steps / difficultyStepsPerLevel;
    }
    // Whoever sets a damage has counted the run's flat damage in already, if it is meant to count.
    return IsFriendly() && applyFlatDamageBoost ? orDamage + Stats::instance->flatDamage : orDamage;
}

void DamageDealer::WeighPlayerHit(Hit& hit) {
    const Stats& stats = *Stats::instance;
    for (const auto factor : itemFactors) damage *= factor(stats, *Player::instance);
    hit.isCrit = RollCrit(hit.enemy);
    if (hit.enemy) WeighAilments(hit);
    if (hit.isCrit) {
        damage *= CritFactor(stats);
        // One entry is enough, and the list of a dealer that lasts all run must not grow with every crit.
        if (stats.rupturedGift > 0 && std::ranges::count(dotType, DotType::Bleeding) == 0)
            dotType.push_back(DotType::Bleeding);
    }
    damage *= PlagueFactor() * stats.damageMulti;
}

bool DamageDealer::RollCrit(const Enemy* enemy) const {
    Stats& stats = *Stats::instance;
    if (std::exchange(stats.nextHitCrit, false)) return true;
    if (enemy && IsRipeForCrescentBlade(*enemy, stats.crescentBlade)) return true;
    return Random::Value() < critChance + stats.critChanceMulti;
}

void DamageDealer::WeighAilments(Hit& hit) {
    Enemy& enemy = *hit.enemy;
    PlaySfx(enemy.reference->attackSound);
    if (isViral) {
        enemy.status.viralCount = 1;
        if (Preferences::GetInt(SaveKeys::plagueWounds) > 0) enemy.StartViralDot();
    }
    if (enemy.status.viralCount > 0 && Preferences::GetInt(SaveKeys::plagueWeakening) > 0) {
        damage *= plagueWeakeningFactor;
    }
    if (enemy.status.bleeding) hit.factor = bleedingFactor;
    if (!isViral && Weapon::instance) Weapon::instance->ChargeByHit(damage);
}

float DamageDealer::PlagueFactor() const {
    return !isEnemy && plagueFXVisualizer && Player::instance->plagued ? plaguedPlayerFactor : 1;
}

void DamageDealer::WeighHostileHit() {
    const float factor = PlagueFactor() * BulkFactor(*Player::instance) * ArmorFactor(*Stats::instance);
    damage = std::max(leastHostileDamage, damage * factor);
}

void DamageDealer::WeighOpenings(Hit& hit) {
    const Enemy& enemy = *hit.enemy;
    if (enemy.status.bleeding && Player::instance->character->maskName == MaskNames::barbedOwl) {
        damage *= barbedOwlFactor;
    }
    if (enemy.hp >= enemy.hpMax) hit.factor += tendonBreakerBonus * Stats::instance->tendonBraker;
}
