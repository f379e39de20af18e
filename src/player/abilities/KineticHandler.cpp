/*
 * Turns the ostrich's movement into charges, and charges into stats. While that mask is worn, a
 * frame either fills the current bar or, after a pause at rest, drains it, and then redraws the
 * bars. Changes to the count go through SetCharges, so that the bonuses written into the shared
 * Stats stay in step with it.
 */
#include "player/abilities/KineticHandler.h"

#include "core/Stats.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/ui/Image.h"
#include "interface/hud/Share.h"
#include "player/MaskNames.h"
#include "player/PlayerSO.h"
#include "player/abilities/Meter.h"
#include "weapons/damage/DamageDealer.h"

namespace {

constexpr float agilityPerCharge = 0.05f;
constexpr Color chargedColor{1, 0, 0, 1};
constexpr Color chargingColor{1, 1, 1, 1};

bool IsMoving(const Player& player) {
    constexpr float leastSpeed = 0.1f;
    const Vec2 velocity = player.rb->velocity;
    return std::abs(velocity.x) > leastSpeed || std::abs(velocity.y) > leastSpeed;
}

float BulletSpeedBonus(int charges) {
    constexpr int chargesNeeded = 4;
    return charges >= chargesNeeded ? 0.1f : 0;
}

}  // namespace

void KineticHandler::Describe(Schema<KineticHandler>& schema) {
    schema.Field("folder", &KineticHandler::folder).Required();
    schema.Field("kineticBarPieces", &KineticHandler::kineticBarPieces).Required();
    schema.Field("ostrichDash", &KineticHandler::ostrichDash).Required();
    schema.Field("kineticChargesTimePerBar", &KineticHandler::kineticChargesTimePerBar);
    schema.Field("onStopDecayTimer", &KineticHandler::onStopDecayTimer);
}

void KineticHandler::OnFrame() {
    const Player& player = *Player::instance;
    const bool isOstrich = player.character->maskName == MaskNames::ostrich;
    // Comes before the return, so that the meter is hidden once another mask is on.
    ShowMeter(*folder, isOstrich);
    if (!isOstrich) return;
    IsMoving(player) ? Gain() : Decay();
    ShowBars();
}

void KineticHandler::Gain() {
    stopTimer = 0;
    if (IsFull()) return;
    // Charges speed up their own gain through agilityMulti: at 1 a bar of 6 takes 6 seconds, at
    // 1.05 about 5.7.
    barTimer += Stats::instance->agilityMulti * Time::Delta();
    if (barTimer < kineticChargesTimePerBar) return;
    barTimer = 0;
    SetCharges(currentCharges + 1);
}

// Once the bar that was filling is empty, the charges go one a frame.
void KineticHandler::Decay() {
    stopTimer += Time::Delta();
    // A full meter does not drain, however long the ostrich rests.
    if (stopTimer < onStopDecayTimer || IsFull()) return;
    barTimer = std::max(0.0f, barTimer - Time::Delta());
    if (barTimer == 0 && currentCharges > 0) SetCharges(currentCharges - 1);
}

void KineticHandler::LoseAllCharges() {
    SetCharges(0);
    barTimer = 0;
}

void KineticHandler::SetCharges(int charges) {
    Stats& stats = *Stats::instance;
    // Adds the difference, as other code changes these stats too. From 3 to 4 charges adds 0.05
    // agility and 0.1 bullet speed; from 5 to 0 takes off 0.25 and 0.1. Both lines need the old
    // count, so it is replaced last.
    stats.agilityMulti += agilityPerCharge * static_cast<float>(charges - currentCharges);
    stats.bulletSpeed += BulletSpeedBonus(charges) - BulletSpeedBonus(currentCharges);
    currentCharges = charges;
}

void KineticHandler::ShowBars() const {
    // With 2 charges and half a bar, the level is 2.5 and the bars fill to 1, 1, 0.5 and 0.
    const float level = static_cast<float>(currentCharges) + Share(barTimer, kineticChargesTimePerBar);
    for (int i = 0; i < std::ssize(kineticBarPieces); ++i) {
        Image& bar = *kineticBarPieces[i];
        bar.fill = Clamp01(level - static_cast<float>(i));
        bar.color = i < currentCharges ? chargedColor : chargingColor;
    }
}
