/*
 * Lets an enemy heal, buff, summon and kill others. Healing and buffing pick a random ally from
 * the wave's list, while summoning marks free spots first and fills them after a warning. Buffed
 * allies and created minions are remembered in two lists, which `EndBuffs` and
 * `KillAllCreatedEnemies` work through and empty. Entries in those lists can be empty, so they are
 * checked before use.
 */
#include "core/GameLayers.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"

namespace {

constexpr float minionSpread = 2;
constexpr float minionRoom = 0.5f;
constexpr int placingTries = 10;

// Seconds of a summoning
constexpr float betweenMinions = 0.08f;
constexpr float warningTime = 0.75f;
constexpr float summoningRest = 0.5f;

/// One of the wave's enemies that `suits`, at random; null without any.
template <class Test>
Enemy* PickListed(Test suits) {
    Enemy* picked = nullptr;
    int seen = 0;
    for (const Ref<Enemy>& listed : WaveHandler::instance->enemies) {
        // Picks evenly in one pass, without first collecting candidates. The first that suits is
        // taken, the second replaces it with chance 1/2, the third with 1/3, so three candidates
        // end up at 1/3 each. `seen` counts only those that suit, since the test before it cuts
        // the rest off.
        if (listed && suits(*listed) && Random::Range(0, ++seen) == 0) picked = listed.Get();
    }
    return picked;
}

}  // namespace

Vec2 Enemy::FreeSpotNear(Vec2 centre) {
    for (int i = 0; i < placingTries; ++i) {
        const Vec2 spot = centre + Random::InsideUnitCircle() * minionSpread;
        if (!Physics::OverlapCircle(spot, minionRoom, Layers::ground)) return spot;
    }
    return centre;
}

Enemy* Enemy::Summon(const Template& source, Vec2 position) {
    Enemy* summoned = FromPool(source, position, summonedDestination);
    SpawnEffect(Spawnables::instance->spawnEXP, position);
    return summoned;
}

void Enemy::TryHeal(float fraction) {
    if (fraction <= 0) return;
    Enemy* ally = PickListed([this](const Enemy& other) { return &other != this; });
    if (!ally) return;
    ally->HealBy(fraction);
    SpawnEffect(Spawnables::instance->healfx, ally->Position());
}

void Enemy::TryBuff(float fraction) {
    if (fraction <= 0) return;
    Enemy* ally = PickListed([this](const Enemy& other) {
        // Leaves out allies this enemy has already buffed, so repeated calls spread to others
        // until none are left.
        return &other != this && std::ranges::count(myBuffedEnemies, &other, &LifeRef<Enemy>::Get) == 0;
    });
    if (!ally) return;
    ally->buffed = true;
    myBuffedEnemies.emplace_back(ally);
}

void Enemy::EndBuffs() {
    for (const LifeRef<Enemy>& ally : myBuffedEnemies) {
        if (ally) ally->buffed = false;
    }
    myBuffedEnemies.clear();
}

void Enemy::SpawnEnemy(const Template& source) {
    // The flag stays up while a summoning runs, so a clip that calls again in that time starts
    // nothing. `ForceSpawnEnemies` lowers it early.
    if (!std::exchange(hasSpawnedEnemies, true)) Start(SpawnEnemySequence(&source));
}

Sequence Enemy::SpawnEnemySequence(const Template* source) {
    // The count is read once, and a negative one gives no minions. With 3, the warnings show at 0,
    // 0.08 and 0.16 s, the minions arrive at 0.99, 1.07 and 1.15 s, and the next summoning is
    // allowed from about 1.73 s.
    std::vector<Vec2> spots(std::max(howManyEnemiesToSpawn, 0));
    // Taken once, so the spots stay around the place where the summoning began even if the enemy
    // moves on.
    const Vec2 centre = spawnPoint->Position();
    for (Vec2& spot : spots) {
        spot = FreeSpotNear(centre);
        SpawnEffect(Spawnables::instance->spawnFX, spot);
        co_await Seconds(betweenMinions);
    }
    co_await Seconds(warningTime);
    for (const Vec2 spot : spots) {
        createdEnemies.emplace_back(Summon(*source, spot));
        co_await Seconds(betweenMinions);
    }
    co_await Seconds(summoningRest);
    hasSpawnedEnemies = false;
}

void Enemy::SpawnEnemyInstant() {
    Enemy* minion = Summon(*onDeathSpawnEnemy, FreeSpotNear(Position()));
    if (minion) minion->dontContribuiteAtWaveIncrease = true;
    createdEnemies.emplace_back(minion);
}

void Enemy::KillAllCreatedEnemies() {
    for (const LifeRef<Enemy>& minion : createdEnemies) {
        // Minions killed this way drop no gems.
        if (minion) minion->Die(false);
    }
    createdEnemies.clear();
}
