/*
 * Fills a bar from hits, and switches rage on when it is full and off when it is empty. AddRage
 * leaves the switch to OnFrame, which also runs the timers and draws the bar. For the wolf, a
 * switch changes the shared Stats as well.
 */
#include "player/abilities/RageBarHandler.h"

#include "core/GameManager.h"
#include "core/Stats.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "interface/hud/Share.h"
#include "player/MaskNames.h"
#include "player/PlayerSO.h"
#include "player/abilities/Cooldown.h"
#include "player/abilities/Meter.h"

namespace {

/// 1 as the rage begins, and -1 as it ends. Either way the wolf gets a charge.
void ChangeWolf(int sign) {
    constexpr float agility = 0.2f;
    constexpr float cooldownSpeed = 0.05f;
    Stats& stats = *Stats::instance;
    // The sign makes the end of a rage take back just what its start added; the charge granted
    // below ignores it.
    stats.abilityCharges += sign;
    stats.agilityMulti += agility * static_cast<float>(sign);
    stats.cooldownMulti += cooldownSpeed * static_cast<float>(sign);
    ++Cooldown::instance->abilityCharges;
}

}  // namespace

void RageBarHandler::Describe(Schema<RageBarHandler>& schema) {
    schema.Field("Folder", &RageBarHandler::Folder).Required();
    schema.Field("currentRageBar", &RageBarHandler::currentRageBar).Required();
    schema.Field("rageParticles", &RageBarHandler::rageParticles).Required();
    schema.Field("rageColor", &RageBarHandler::rageColor);
    schema.Field("normalColor", &RageBarHandler::normalColor);
    schema.Field("maxTimeSinceLastGain", &RageBarHandler::maxTimeSinceLastGain);
    schema.Field("gainCooldownTime", &RageBarHandler::gainCooldownTime);
}

void RageBarHandler::AddRage(float damage) {
    constexpr float logBase = 1.7f;
    constexpr float ragingFactor = 0.85f;
    constexpr float flurryFactor = 0.2f;
    const PlayerSO& mask = *Player::instance->character;
    if (!mask.useRage) return;
    // The gain grows more slowly as damage rises. It is the logarithm to base 1.7 of damage + 1,
    // so 0 damage gives 0, 0.7 gives 1 and about 1.9 gives 2, before the mask's factor.
    float gain = mask.rageGainOnHitPercentage * std::log(damage + 1) / std::log(logBase);
    if (isInRage) gain *= ragingFactor;
    if (gainCooldown > 0) {
        // The cooldown is not restarted here, so rapid hits still earn a full gain once it has run
        // out.
        gain *= flurryFactor;
    } else {
        gainCooldown = gainCooldownTime;
    }
    timeSinceLastGain = 0;
    currentRage = std::min(currentRage + gain, mask.rageMax);
}

void RageBarHandler::OnFrame() {
    const PlayerSO& mask = *Player::instance->character;
    ShowMeter(*Folder, mask.useRage);
    if (!mask.useRage) return;
    // Rage that Drain empties ends on the next frame, so a hit in between can prolong it.
    if (isInRage ? currentRage <= 0 : currentRage >= mask.rageMax) SetRaging(!isInRage);
    gainCooldown -= Time::Delta();
    Drain();

    currentRageBar->fill = Share(currentRage, mask.rageMax);
    currentRageBar->color = isInRage ? rageColor : normalColor;
    rageParticles->SetActive(isInRage);
}

void RageBarHandler::SetRaging(bool value) {
    isInRage = value;
    Log::Info("{} Rage!", isInRage ? "Entered" : "Exited");
    if (Player::instance->character->maskName == MaskNames::wolf) ChangeWolf(isInRage ? 1 : -1);
}

void RageBarHandler::Drain() {
    timeSinceLastGain += Time::Delta();
    // Rage drains without the grace period. Dialogue halts the loss but not the timer.
    const bool isDraining = isInRage || timeSinceLastGain >= maxTimeSinceLastGain;
    if (isDraining && !GameManager::instance->dialogueStarted)
        currentRage = std::max(0.0f, currentRage - Time::Delta());
}
