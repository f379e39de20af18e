/*
 * Shows hits by swapping the graphic's material, can follow that with a blink of all sprites, and
 * warns of low health by flashing the player red. These effects run as sequences that pause
 * between steps, so `flashing`, `isBlinking` and `isRed` record what is currently showing.
 * `OnDisable` relies on those flags to undo an effect whose sequence it has stopped. The flash and
 * the red warning share one saved material, which `BeginFlash` stores and `EndFlash` puts back.
 */
#include "core/presentation/HitFlash.h"

#include "enemies/EnemyVisualizer.h"
#include "engine/content/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "player/Player.h"
#include "weapons/damage/DamageDealer.h"

namespace {

constexpr float firstBlinkStep = 0.2f;  // seconds
constexpr float shortestBlinkStep = 0.05f;
// The steps shrink from 0.2 to 0.16, then 0.128 and so on, until they stay at 0.05, so the
// blinking quickens.
constexpr float blinkStepFactor = 0.8f;

constexpr float lowHealthShare = 0.25f;
constexpr float secondsBetweenWarnings = 2;
constexpr int blinksPerWarning = 3;
constexpr float warningBlinkSeconds = 0.1f;

bool IsPlayerLowOnHealth() {
    return Player::instance && Player::instance->hp <= lowHealthShare * Player::instance->hpMax;
}

}  // namespace

void HitFlash::Describe(Schema<HitFlash>& schema) {
    schema.Field("graphic", &HitFlash::graphic).Required();
    schema.Field("hitMaterial", &HitFlash::hitMaterial).Required();
    schema.Field("flashDuration", &HitFlash::flashDuration);
    schema.Field("mustBlink", &HitFlash::mustBlink);
    schema.Field("blinkDuration", &HitFlash::blinkDuration);
    schema.Field("isPlayer", &HitFlash::isPlayer);
}

template <class Visitor>
void HitFlash::ForEachSprite(Visitor visit) {
    // The graphic need not be among the children. If it is, it may be visited twice, so a visitor
    // must set values rather than toggle them.
    visit(*graphic);
    Object().ForEachInChildren<SpriteRenderer>(visit);
}

void HitFlash::OnEnable() {
    // Started on each enabling, because `OnDisable` stops every sequence.
    if (isPlayer) Start(WarnOfLowHealth());
}

// Whatever is cut short here must not still show when the object comes back.
void HitFlash::OnDisable() {
    StopAllSequences();
    if (!graphic) return;
    if (isRed) SetRed(false);
    if (isBlinking) EndBlink();
    EndFlash();
}

void HitFlash::Flash() {
    Start(ShowFlash());
}

void HitFlash::ResetBlinking() {
    // Once the flag is cleared, a flash that is still waiting finds nothing to restore, and so
    // does not put the old material over the one applied below.
    EndFlash();
    DamageDealer* dealer = Get<DamageDealer>();
    if (dealer && EnemyVisualizer::instance) EnemyVisualizer::instance->ApplyVisualizer(*dealer);
}

Sequence HitFlash::ShowFlash() {
    BeginFlash();
    co_await Seconds(flashDuration);
    EndFlash();
    if (!mustBlink) co_return;
    // Two blinks at once would toggle the same sprites against each other.
    blink.Stop();
    blink = Start(Blink());
}

void HitFlash::BeginFlash() {
    // During a flash the graphic already wears the hit material; saving it then would lose the
    // original.
    if (!flashing) originalMaterials = graphic->material;
    graphic->material = hitMaterial;
    flashing = true;
}

void HitFlash::EndFlash() {
    // Clears the flag as it reads it, so overlapping flashes restore the material once and further
    // calls do nothing.
    if (std::exchange(flashing, false)) graphic->material = originalMaterials;
}

Sequence HitFlash::Blink() {
    isBlinking = true;
    float step = firstBlinkStep;
    for (float elapsed = 0; elapsed < blinkDuration;) {
        // The graphic's state decides for all the sprites, which keeps them in step.
        SetVisible(!graphic->IsEnabled());
        co_await Seconds(step);
        elapsed += step;
        step = std::max(shortestBlinkStep, step * blinkStepFactor);
    }
    // The loop can end on a hidden step, so the sprites are shown again here.
    EndBlink();
}

void HitFlash::EndBlink() {
    isBlinking = false;
    SetVisible(true);
}

void HitFlash::SetVisible(bool visible) {
    ForEachSprite([visible](SpriteRenderer& sprite) { sprite.SetEnabled(visible); });
}

Sequence HitFlash::WarnOfLowHealth() {
    while (true) {
        // A warning lasts 0.6 seconds, three times 0.1 red and 0.1 normal, and the pause of 2
        // seconds follows it.
        if (IsPlayerLowOnHealth()) co_await BlinkRed();
        co_await Seconds(secondsBetweenWarnings);
    }
}

Sequence HitFlash::BlinkRed() {
    for (int i = 0; i < blinksPerWarning; ++i) {
        SetRed(true);
        co_await Seconds(warningBlinkSeconds);
        SetRed(false);
        co_await Seconds(warningBlinkSeconds);
    }
}

void HitFlash::SetRed(bool red) {
    isRed = red;
    // Comes before the sprites are changed, so that the graphic's material is saved before the
    // loop overwrites it.
    red ? BeginFlash() : EndFlash();
    ForEachSprite([&](SpriteRenderer& sprite) {
        sprite.color = red ? Color::red : Color::white;
        sprite.material = red ? hitMaterial : originalMaterials;
    });
}
