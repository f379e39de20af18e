// What ails an enemy over time. Any tick may kill it, which ends the sequence at its next wait.

#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/TickSystem.h"
#include "core/unlocks/AchievementHandler.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "interface/SaveKeys.h"
#include "player/MaskNames.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "weapons/damage/HitReceiver.h"

namespace {

/// How often an effect hurts, and how far apart.
struct Course {
    // The roll includes both ends, so equal values give a course of fixed length.
    int fewestTicks;
    int mostTicks;
    float interval;

    // The integer Range leaves out its upper bound, so one is added to let mostTicks come up:
    // bleed rolls Range(3, 7), which is 3 to 6 ticks.
    int RollTicks() const { return Random::Range(fewestTicks, mostTicks + 1); }
};

constexpr Course plague{12, 12, 1};
constexpr Course bleed{3, 6, 0.2f};
constexpr Course burn{5, 9, 0.12f};
constexpr Course viralWound{4, 11, 0.25f};

constexpr int mostPlagueDamage = 3;
constexpr float bleedShare = 0.1f;  // of the hit that opened the wound
constexpr float leastBleedDamage = 1;
constexpr int bleedTicksPerLaceration = 3;
constexpr float burnDamage = 0.9f;
constexpr float blazeDamage = 1.5f;
constexpr int stacksForBlaze = 10;
constexpr float viralWoundDamage = 1;
constexpr float viralDrain = 0.1f;  // health a second, for each stack
constexpr float viralSeconds = 5;
constexpr float smokeSeconds = 3;

constexpr int plagueKillsForRat = 12;
constexpr int bleedsForBarbedOwl = 30;
constexpr float burningSecondsForCinderViper = 150;

/// A mask that favours an effect makes it last two or three ticks longer.
int ExtraTicks(std::string_view favouringMask) {
    return Player::instance->character->maskName == favouringMask ? Random::Range(2, 4) : 0;
}

// Takes a pointer to the handler's member, so callers name a mask without touching the handler,
// which is looked up on each call.
void Unlock(const UnlockableSO* AchievementHandler::*mask) {
    AchievementHandler& handler = *AchievementHandler::instance;
    handler.CallAchievemetnUnlock(handler.*mask);
}

void BurstWithPlague(Vec2 position) {
    SpawnEffect(Spawnables::instance->plagueBringer_explosionFx, position);
    // The test is >=, so once the count has passed the threshold every further burst asks for the
    // unlock again.
    if (Preferences::Add(SaveKeys::plagueEnemiesDeath) >= plagueKillsForRat)
        Unlock(&AchievementHandler::ratMask);
}

void Hide(const Ref<SceneObject>& visual) {
    if (visual) visual->SetActive(false);
}

}  // namespace

void Enemy::StartPlague() {
    if (!CanSuffer()) return;
    // A new infection starts the course over instead of stacking. Without the stop two courses
    // would run side by side, and the first to finish would hide the visual and clear the flag
    // under the other.
    status.plagueSequence.Stop();
    status.plagueSequence = Start(PlagueDot());
}

Sequence Enemy::PlagueDot() {
    status.plagued = true;
    for (int ticks = plague.RollTicks(); ticks > 0; --ticks) {
        // Rolled once, so that the check and the hit use the same number: with 2 hp left a roll of
        // 2 or 3 bursts, a roll of 1 does not. The check has to precede ApplyHit, which changes
        // the hp it looks at.
        const auto damage = static_cast<float>(Random::Range(1, mostPlagueDamage + 1));
        // One that is already dying is not the plague's kill.
        if (hp > 0 && hp <= damage) BurstWithPlague(Position());
        Show(tempPlague, *Spawnables::instance->plagueBringer_fx);
        hitReceiver->ApplyHit(damage, false);
        co_await Seconds(plague.interval);
    }
    Hide(tempPlague);
    status.plagued = false;
}

void Enemy::StartBleeding(bool calledByLaceration, float damage) {
    // Unlike plague and burn, a wound that is still bleeding is left to run: another one neither
    // restarts it nor counts towards the mask.
    if (!CanSuffer() || status.bleeding) return;
    Stats& stats = *Stats::instance;
    if (++stats.bleedingInflicted >= bleedsForBarbedOwl) Unlock(&AchievementHandler::barbedOwl);
    int ticks = bleed.RollTicks() + ExtraTicks(MaskNames::barbedOwl);
    // With a laceration of 2, a roll of 4 becomes 4 + 3 * 2 = 10 ticks.
    if (calledByLaceration) ticks += bleedTicksPerLaceration * static_cast<int>(stats.laceration);
    // A hit of 40 bleeds for 4 a tick; a hit of 5 would give 0.5 and is raised to 1.
    Start(BleedDot(ticks, std::max(leastBleedDamage, bleedShare * damage)));
}

Sequence Enemy::BleedDot(int ticks, float damage) {
    status.bleeding = true;
    Show(tempBleed, *Spawnables::instance->bleeding);
    for (; ticks > 0; --ticks) {
        hitReceiver->ApplyHit(damage, false);
        co_await Seconds(bleed.interval);
    }
    Hide(tempBleed);
    status.bleeding = false;
}

void Enemy::StartBurning() {
    if (!CanSuffer()) return;
    // Igniting again restarts the course but keeps the count, because only a course that runs to
    // its end resets it. The tenth ignition without a burnout in between therefore turns the fire
    // into a blaze.
    ++status.burnedCount;
    status.burnedSequence.Stop();
    status.burnedSequence = Start(BurnDot());
}

Sequence Enemy::BurnDot() {
    status.burned = true;
    Show(tempBurn, *Spawnables::instance->burning);
    for (int ticks = burn.RollTicks() + ExtraTicks(MaskNames::cinderViper); ticks > 0; --ticks) {
        // The count is read anew on each tick, not fixed when the course starts.
        hitReceiver->ApplyHit(status.burnedCount >= stacksForBlaze ? blazeDamage : burnDamage, false);
        co_await Seconds(burn.interval);
        // Added after the wait, so the interval following a deadly tick is not counted. The sum
        // lives in Stats and is shared by all burning enemies: 150 seconds take about 1250 ticks
        // of 0.12.
        Stats::instance->secondsOfBurning += burn.interval;
        if (Stats::instance->secondsOfBurning >= burningSecondsForCinderViper) {
            Unlock(&AchievementHandler::cinderViper);
        }
    }
    Hide(tempBurn);
    status.burnedCount = 0;
    status.burned = false;
}

void Enemy::StartViralDot() {
    if (!CanSuffer()) return;
    // Replaces a wound that is still running, so ticks never overlap and the length is rolled
    // again.
    status.viralSequence.Stop();
    status.viralSequence = Start(ViralDot());
}

Sequence Enemy::ViralDot() {
    for (int ticks = viralWound.RollTicks(); ticks > 0; --ticks) {
        hitReceiver->ApplyHit(viralWoundDamage, false);
        if (Preferences::GetInt(SaveKeys::plagueLeech) > 0) Player::instance->ChangeHP(1);
        co_await Seconds(viralWound.interval);
    }
}

void Enemy::UpdateViralStacks() {
    status.viral = status.viralCount > 0;
    if (!status.viral) return Hide(tempViral);
    // Scaled by the length of a tick, so this has to run once per tick: 3 stacks take 0.3 health a
    // second however long a tick is. The two preferences below are independent, and the player can
    // gain the drain without the enemy losing it.
    const float drain = static_cast<float>(status.viralCount) * viralDrain * TickSystem::tickTimer;
    if (Preferences::GetInt(SaveKeys::viralRegen) > 0) Player::instance->ChangeHP(drain);
    if (Preferences::GetInt(SaveKeys::viralAmplification) > 0) hp -= drain;
    status.viralTimer += TickSystem::tickTimer;
    // All stacks expire together, not one by one.
    if (status.viralTimer >= viralSeconds) {
        status.viralCount = 0;
        status.viralTimer = 0;
    }
    // Also reached on the tick that clears the stacks; the next call finds none and hides the
    // visual.
    Show(tempViral, *Spawnables::instance->viralFX);
}

void Enemy::StartSmoked() {
    // A second smoke screen does not prolong the first.
    if (!status.isSmokeScreened) Start(Smoked());
}

Sequence Enemy::Smoked() {
    status.isSmokeScreened = true;
    co_await Seconds(smokeSeconds);
    status.isSmokeScreened = false;
}

// The visual is taken by reference, so the instance made on first use is stored in the caller's
// field and later calls merely switch it on again.
void Enemy::Show(Ref<SceneObject>& visual, const Template& source) {
    if (!visual) visual = &Instantiate(source, Position(), 0, &Object());
    visual->SetActive(true);
}

void Enemy::HideStatusVisuals() {
    // Effects that never showed have no visual yet, which Hide skips. The status flags are left as
    // they are.
    for (const Ref<SceneObject>& visual : {tempPlague, tempBleed, tempBurn, tempViral}) Hide(visual);
}
