/*
 * Keeps the numbers of a run, and lends out bonuses that can be taken back. Each stacking bonus
 * ties a stat to a counter in the same object: the Increase methods raise both, and the matching
 * Reset method unwinds the stat until its counter is zero. Every frame first lets timed effects
 * run out and then clamps the capped stats, whatever was written into them since the frame before.
 * A full reset overwrites the resettable part of the object and also clears counters held by
 * several other components.
 */
#include "core/Stats.h"

#include "core/GameManager.h"
#include "core/run/WaveHandler.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "interface/SaveKeys.h"
#include "interface/encounters/NPCEncounter.h"
#include "interface/hud/Combo.h"
#include "items/drops/DropItemPickup.h"
#include "weapons/gun/Weapon.h"

namespace {

/// A bonus that is added to a stat in equal steps, which are counted so that they can be taken off again.
struct StackingBonus {
    float Stats::*stat;
    int Stats::*stacks;
    float step;

    void Add(Stats& stats) const {
        stats.*stat += step;
        ++(stats.*stacks);
    }

    // Subtracts the steps rather than restoring a saved value, so changes made to the stat by
    // other code in the meantime survive. Three stacks of 0.02 take about 0.06 off again. The
    // count ends at zero, so a second call changes nothing.
    void Remove(Stats& stats) const {
        for (; stats.*stacks > 0; --(stats.*stacks)) stats.*stat -= step;
    }
};

constexpr StackingBonus damageOnHit{&Stats::damageMulti, &Stats::increasedDamageDuringThisWave, 0.02f};
// Raises the same stat as the bonus above but has a counter of its own, so either bonus can be
// removed while the other stays.
constexpr StackingBonus damageOnLifesteal{&Stats::damageMulti, &Stats::increasedDamageDuringThisWaveleach,
                                          0.02f};
constexpr StackingBonus firerateOnShoot{&Stats::firerateMultiplier, &Stats::increasedFirerate, 0.12f};
constexpr StackingBonus firerateOnDodge{&Stats::firerateMultiplier, &Stats::increasedFirerateDodge, 0.1f};

constexpr int lifestealStacksPerItem = 10;
constexpr int dodgeStacksPerItem = 3;
constexpr float lifeStealPause = 0.3f;  // seconds
constexpr float slashPause = 0.2f;

struct Cap {
    float Stats::*stat;
    float lowest;
    float highest;
};

constexpr Cap caps[] = {
    {&Stats::dodgeChance, 0, 60},
    {&Stats::bandages, 0, 5},
    {&Stats::rechargeMultiplier, 0.03f, 10},
};

}  // namespace

void Stats::Describe(Schema<Stats>& schema) {
    schema.Method("ResetStatsToDefault", &Stats::ResetStatsToDefault);
}

void Stats::OnCreate() {
    instance = this;
    antiGems = Preferences::GetInt(SaveKeys::antiGems);
}

void Stats::OnFrame() {
    CountDownEffects();
    ApplyCaps();
}

void Stats::CountDownEffects() {
    // Runs backwards, so that an erase moves only entries that were already visited. The signed
    // size makes the index start at -1 when the list is empty, and the loop is skipped.
    for (auto i = std::ssize(effectsTimer) - 1; i >= 0; --i) {
        effectsTimer[i] -= Time::Delta();
        if (effectsTimer[i] > 0) continue;
        // The two lists are matched by index, so an entry must leave both at once.
        effectsTimer.erase(effectsTimer.begin() + i);
        activeEffects.erase(activeEffects.begin() + i);
    }
}

void Stats::ApplyCaps() {
    // The stat itself is overwritten, so anything beyond a bound is lost: a dodge chance of 75
    // becomes 60, and taking 10 off later gives 50.
    for (const auto& [stat, lowest, highest] : caps) this->*stat = std::clamp(this->*stat, lowest, highest);
}

void Stats::IncreaseDamageOnHit() {
    damageOnHit.Add(*this);
}

void Stats::ResetDamageWave() {
    damageOnHit.Remove(*this);
}

void Stats::IncreaseDamageOnLifesteal() {
    // Two of `sanguigneCrescendo` allow 20 stacks, which is 0.4 on the multiplier; with none, no
    // stack is ever added.
    const int limit = sanguigneCrescendo * lifestealStacksPerItem;
    if (increasedDamageDuringThisWaveleach < limit) damageOnLifesteal.Add(*this);
}

void Stats::ResetDamageWaveLeach() {
    damageOnLifesteal.Remove(*this);
}

void Stats::IncreaseFirerateOnShoot() {
    firerateOnShoot.Add(*this);
}

void Stats::ResetFirerate() {
    firerateOnShoot.Remove(*this);
}

void Stats::IncreaseFirerateDodge() {
    if (increasedFirerateDodge < spiritualConversion * dodgeStacksPerItem) firerateOnDodge.Add(*this);
}

void Stats::ResetFirerateDodge() {
    firerateOnDodge.Remove(*this);
}

void Stats::CanLifeSteal() {
    Start(Suspend(&Stats::canLifeSteal, lifeStealPause));
}

void Stats::CanTrueSlash() {
    Start(Suspend(&Stats::canTrueSlash, slashPause));
}

// Takes the flag as a member pointer, so that both pauses share one sequence. The flag ends up
// true, whatever it was before.
Sequence Stats::Suspend(bool Stats::*allowed, float seconds) {
    this->*allowed = false;
    co_await Seconds(seconds);
    this->*allowed = true;
}

void Stats::ResetStatsToDefault() {
    Weapon::instance->WithdrawFromStats();
    Weapon::instance->StopAllSequences();
    GameManager::instance->critHit = 0;
    GameManager::instance->droneCount = 0;
    NPCEncounter::instance->ResetList();
    WaveHandler::instance->spawnedNPC = false;

    // Assigning through the base replaces only the `ResettableStats` part; the lasting stats are
    // untouched. Fields not named here fall back to their defaults. The braces are evaluated
    // before the assignment, so the current `antiGems` can still serve as the fallback for a
    // missing preference.
    static_cast<ResettableStats&>(*this) = {
        .antiGems = Preferences::GetInt(SaveKeys::antiGems, antiGems), .afterChargeBoost = 1, .rangeFlat = 0};
    activeEffects.clear();
    effectsTimer.clear();
    Combo::instance->combo = 0;
    DropItemPickup::instance->itemFound = 0;
}
