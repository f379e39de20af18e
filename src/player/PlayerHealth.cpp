/*
 * Carries the player's health from a hit to death or rescue. Changes enter through `ChangeHP`,
 * which heals, dodges or takes damage but leaves death undecided. `Life` settles it once a frame:
 * it regenerates, clamps `hp`, and at zero tries the rescues of `CheatDeath` before it calls
 * `Die`. Between those steps `hp` may lie below zero or above `hpMax`, so `isDead` is what tells
 * whether the player has died. `PlayerItems` is told of dodges, hurts and heals along the way.
 */
#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/run/WaveHandler.h"
#include "core/unlocks/AchievementHandler.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/preferences/Preferences.h"
#include "interface/SaveKeys.h"
#include "interface/endings/DeathScreen.h"
#include "interface/hud/Combo.h"
#include "interface/hud/CooldownShow.h"
#include "interface/hud/DamageIndicator.h"
#include "interface/tutorial/TutorialHandler.h"
#include "items/pickups/GemHandler.h"
#include "player/MaskNames.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "player/items/PlayerItems.h"

namespace {

constexpr float regenPauseSeconds = 3;

// Takes a pointer to a member, so callers name the unlock and the handler is fetched in one place.
void Unlock(const UnlockableSO* AchievementHandler::*slot) {
    AchievementHandler& unlocks = *AchievementHandler::instance;
    unlocks.CallAchievemetnUnlock(unlocks.*slot);
}

}  // namespace

void Player::ChangeHP(float value, bool comeFromRegen) {
    if (isDead || DeathScreen::instance->restarting || GameManager::instance->dialogueStarted) return;
    if (value >= 0) {
        // With `ultraRegen`, only regeneration heals. Other heals become 0 but still pass through
        // `Heal`, so the items' `OnHeal` runs for them too.
        const bool isStarved = Stats::instance->ultraRegen > 0 && !comeFromRegen;
        Heal(isStarved ? 0 : value);
    } else if (RollDodge()) {
        Dodge(-value);
    } else {
        TakeDamage(-value);
    }
}

bool Player::RollDodge() const {
    constexpr float chancePerVoidstep = 0.1f;
    constexpr float voidstepCap = 0.6f;
    const Stats& stats = *Stats::instance;
    float chance = stats.dodgeChance;
    // In the air, a base chance of 0.2 with 3 `voidFlier` gives 0.5; with 5 it would be 0.7 and
    // stops at 0.6.
    if (!isGrounded && stats.voidFlier > 0)
        chance = std::min(chance + stats.voidFlier * chancePerVoidstep, voidstepCap);
    return Random::Value() <= chance;
}

// The dodge's items come first, so a heal that they bring counts when it is judged whether the hit would have
// killed.
void Player::Dodge(float damage) {
    SpawnEffect(Spawnables::instance->dodged, Position());
    PlayerItems::instance->OnDodge();
    if (damage >= hp) Unlock(&AchievementHandler::jellyfishMask);
    GameManager::IncreasePlayerPref(SaveKeys::dodges, 1);
}

void Player::TakeDamage(float damage) {
    constexpr int hitsForHedgehog = 30;
    constexpr int damageForTurtle = 80;
    Stats& stats = *Stats::instance;
    // Counted before the comparison, so the 30th hit itself unlocks it.
    if (++stats.damageTakenTIMES >= hitsForHedgehog) Unlock(&AchievementHandler::hedgehog);
    // Fractions are dropped from each hit: 2.7 counts as 2, and 0.5 as nothing.
    stats.damagesTaken += static_cast<int>(damage);
    if (stats.damagesTaken >= damageForTurtle) Unlock(&AchievementHandler::turtle);
    stats.enemiesKilledWithNoDamage = 0;

    hp -= damage;
    Combo::instance->combo = 0;
    // A hit that empties the health is silent here, because `Die` and `ReviveAtHalfHealth` play
    // their own sounds.
    if (hp > 0) PlaySfx(PlaySoundGlobal::instance->hurtSFX);
    // Each hit starts the full pause again; pauses do not add up.
    regenTimer = regenPauseSeconds;
    PlayerItems::instance->OnHurt();
}

void Player::Heal(float amount) {
    constexpr float shownAbove = 1;
    constexpr float heardAbove = 2;
    // This may exceed `hpMax` for the moment; `Life` cuts it back.
    hp += amount;
    // The thresholds keep the tiny heals of each regenerating frame quiet. A heal of 1.5 shows a
    // number and an effect without sound; 2.5 is heard as well.
    if (amount > shownAbove) {
        DamageIndicator::Show(DamageIndicator::Kind::Heal, RoundToInt(amount), Position());
        SpawnEffect(Spawnables::instance->healfx, Position());
    }
    if (amount > heardAbove) PlaySfx(PlaySoundGlobal::instance->healSFX);
    PlayerItems::instance->OnHeal(amount);
}

void Player::Life() {
    constexpr float leastHealthMax = 1;  // whatever takes it away, before death is judged
    if (isDead) return;
    Regenerate();
    // Comes before the cap on `hp`: a maximum of 0 would otherwise cut the health to 0 and kill.
    hpMax = std::max(hpMax, leastHealthMax);
    hp = std::min(hp, hpMax);
    if (hp <= 0) {
        // A rescue ends the step, so the low-health reactions below wait for the next frame.
        if (CheatDeath()) return;
        Die();
    }
    PlayerItems::instance->WatchLowHealth();
    OfferLastGems();
}

void Player::Regenerate() {
    if (regenTimer > 0) {
        regenTimer -= Time::Delta();
        return;
    }
    const Stats& stats = *Stats::instance;
    // Health per second. For instance, 0.5 flat, 0.25 from the mask and 0.05 a level at level 5
    // make 1; an `ultraRegen` of 2 then triples it.
    float rate =
        stats.regenFlat + character->regenPerSecond + character->regenPerLevel * static_cast<float>(level);
    if (stats.ultraRegen > 0) rate *= 1 + stats.ultraRegen;
    // The flag marks this as regeneration, without which `ultraRegen` would turn it into 0.
    ChangeHP(rate * Time::Delta(), true);
    PlayerItems::instance->OnRegenerate(rate * Time::Delta());
}

bool Player::CheatDeath() {
    if (TutorialHandler::IsPlaying() || WaveHandler::instance->isInPile) {
        hp = 1;
        return true;
    }
    // Stops at the first rescue that works, so the later ones are not used up. The one that costs
    // gems comes last.
    return TryPerfectedSerum() || TryPhoenixPact() || TryCatResurrection();
}

bool Player::TryPerfectedSerum() {
    constexpr float baseCooldown = 250;  // seconds
    constexpr float savedPerSerum = 10;
    Stats& stats = *Stats::instance;
    if (stats.perfectSerum <= 0 || stats.perfectedSerumCooldown) return false;
    stats.perfectedSerumCooldown = true;
    CooldownShow& chips = *CooldownShow::instance;
    // Three serums bring it to 250 - 30 = 220 seconds.
    const float cooldown = baseCooldown - savedPerSerum * stats.perfectSerum;
    chips.AddCustomCooldown(chips.perfectedSerum, cooldown, "PERFECTED SERUM");
    ReviveAtHalfHealth(Spawnables::instance->respawnFXPU);
    return true;
}

bool Player::TryPhoenixPact() {
    if (phoenixUsed || Preferences::GetInt(SaveKeys::phoenixPact) != 1) return false;
    phoenixUsed = true;
    ReviveAtHalfHealth(Spawnables::instance->respawnFXPHOENIX);
    return true;
}

bool Player::TryCatResurrection() {
    constexpr int gemsPerLife = 100;
    Stats& stats = *Stats::instance;
    // The price grows with each use: 100, 200, 300. It is paid from `Stats::gems`, not from the
    // player's own `gems`.
    const int price = gemsPerLife * (stats.catResurrectionCounter + 1);
    if (character->maskName != MaskNames::cat || stats.gems < price) return false;
    stats.gems -= price;
    ++stats.catResurrectionCounter;
    hp = hpMax;
    ShowResurrection(Spawnables::instance->catRezFX);
    return true;
}

void Player::ReviveAtHalfHealth(const Template* effect) {
    hp = hpMax / 2;
    PlaySfx(PlaySoundGlobal::instance->hurtSFX);
    ShowResurrection(effect);
    // Both half-health rescues unlock this; the cat's own resurrection does not pass through here.
    Unlock(&AchievementHandler::cat);
}

void Player::ShowResurrection(const Template* effect) const {
    constexpr float hitStopSeconds = 2;
    GameManager::instance->Freeze(hitStopSeconds);
    SpawnEffect(effect, Position());
}

void Player::OfferLastGems() {
    constexpr float lowHealth = 0.25f;
    constexpr int gemsPerLevel = 5;
    if (gemsLowLifeUsed || hp > hpMax * lowHealth || Preferences::GetInt(SaveKeys::lastOffering) <= 0) return;
    const Template& gem = *Spawnables::instance->gemS;
    // Drops five gems a level and one more: 16 at level 3.
    for (int i = 0; i < gemsPerLevel * level + 1; ++i)
        GemHandler::Spawn(gem, Position(), Random::InsideUnitCircle()).CanPickUpDelayStarter();
    gemsLowLifeUsed = true;
}

void Player::Die() {
    // Keeps a second call from repeating the explosion and opening the death menu again.
    if (isDead) return;
    hp = 0;
    SpawnEffect(Spawnables::instance->playerDeathExplosion, Position());
    isDead = true;
    invisible = true;
    PlaySfx(PlaySoundGlobal::instance->lethalHurtSFX);
    DeathScreen::instance->CallDeathMenu(DeathScreen::CallType::Death);
}
