/*
 * Drains the enemy it sits on while the player is close and holds at least one urn, and gives the
 * player a little health for each drain. DrainLoop decides every half second whether to drain,
 * while OnFrame keeps the effect turned towards the player and hides it once they are out of
 * range. Both read the urn count afresh, so a new urn widens the reach at once.
 */
#include "player/gear/UrnGroup.h"

#include "core/GameManager.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "weapons/damage/HitReceiver.h"

namespace {

constexpr float drainInterval = 0.5f;
constexpr float baseDamage = 2;
constexpr float healthPerDrain = 0.5f;

// Each urn adds one unit to both.
constexpr int drainRange = 2;
// Two units beyond drainRange, so the effect doesn't flicker at the edge: with one urn, draining
// reaches 3 units and the effect stays until 5.
constexpr int hidingRange = 4;

}  // namespace

Sequence UrnGroup::DrainLoop() {
    co_await NextFrame();  // the first drain may kill, so the enemy's spawner must be done with it
    while (true) {
        const int urns = Stats::instance->urn;
        if (urns > 0 && DistanceToPlayer() <= static_cast<float>(urns + drainRange)) Drain();
        co_await Seconds(drainInterval);
    }
}

void UrnGroup::Drain() {
    auto* hit = Get<HitReceiver>();
    if (!hit || !hit->IsAlive()) return;
    if (!tempFX) tempFX = &Instantiate(*Spawnables::instance->urnFX, Position(), 0, &Object());
    GameManager::RotateToTarget(*tempFX, &Player::instance->Object());
    tempFX->SetActive(true);

    const Stats& stats = *Stats::instance;
    // Urns are added after the multiplier: damageMulti 1.5, flatDamage 1 and two urns give 1.5 * 3
    // + 2 = 6.5.
    hit->ApplyHit(stats.damageMulti * (stats.flatDamage + baseDamage) + static_cast<float>(stats.urn), false);
    Player::instance->ChangeHP(healthPerDrain);
}

void UrnGroup::OnFrame() {
    if (!tempFX || !tempFX->IsActive()) return;
    GameManager::RotateToTarget(*tempFX, &Player::instance->Object());
    if (DistanceToPlayer() > static_cast<float>(Stats::instance->urn + hidingRange)) tempFX->SetActive(false);
}

void UrnGroup::OnDisable() {
    if (tempFX) tempFX->SetActive(false);
}

float UrnGroup::DistanceToPlayer() const {
    return Distance(Position(), Player::instance->Position());
}
