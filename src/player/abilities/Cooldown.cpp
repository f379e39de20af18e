/*
 * Keeps the charges of the mask's ability and draws them. `UseSkill` spends a charge and starts
 * the wait. On each frame `OnFrame` reads the limits from the mask and `Stats`, lets `Refill` run
 * the wait down, and only then updates the icon, numbers and highlight. A single timer serves all
 * the charges, so they return one after another.
 */
#include "player/abilities/Cooldown.h"

#include "core/Stats.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/hud/Share.h"
#include "player/Player.h"
#include "player/PlayerSO.h"

namespace {

constexpr float chancePerHeartglass = 0.1f;
constexpr float heartglassCooldown = 0.3f;  // seconds

constexpr Color emptyColor{1, 1, 1, 1};  // the stipple as drawn
constexpr Color partlyChargedColor{0, 0, 0, 0.9f};

}  // namespace

void Cooldown::Describe(Schema<Cooldown>& schema) {
    schema.Field("text", &Cooldown::text).Required();
    schema.Field("textCharges", &Cooldown::textCharges).Required();
    schema.Field("abilityImage", &Cooldown::abilityImage).Required();
    schema.Field("fillImage", &Cooldown::fillImage).Required();
    schema.Field("abilityReady", &Cooldown::abilityReady).Required();
    schema.Field("abilityChargeReady", &Cooldown::abilityChargeReady).Required();
}

void Cooldown::UseSkill() {
    if (abilityCharges < 1) return;
    --abilityCharges;
    onCooldown = true;
    cooldown = cooldownMax;
    // Goes off even if charges remain, so that the next `OnFrame` switches it on again and its
    // clip replays.
    Highlight(false);
    const float surges = Stats::instance->heartglassSurge;
    // Three surges give a 30% chance of the short wait, and ten make it certain. The test for more
    // than 0 matters, as a random value of exactly 0 would otherwise pass with no surges.
    if (surges > 0 && Random::Value() <= surges * chancePerHeartglass) cooldown = heartglassCooldown;
}

void Cooldown::OnFrame() {
    if (!Player::instance) return;
    const AbilitySO& ability = *Player::instance->character->ability;
    cooldownMax = static_cast<float>(ability.abilityCooldown);
    maxCharges = ability.abilityCharges + Stats::instance->abilityCharges;
    Refill();

    abilityImage->sprite = ability.ability;
    ShowCharges();
    ShowWait();
    Highlight(abilityCharges > 0);
}

void Cooldown::Refill() {
    // The frame that brings the wait to 0 adds no charge yet; the next one does.
    if (cooldown > 0) {
        Shorten(Stats::instance->cooldownMulti * Time::Delta());
    } else if (abilityCharges < maxCharges) {
        onCooldown = false;
        if (++abilityCharges < maxCharges) cooldown = cooldownMax;
    }
    // Needed when `maxCharges` drops below the charges held.
    abilityCharges = std::min(abilityCharges, maxCharges);
}

void Cooldown::ShowCharges() const {
    textCharges->Object().SetActive(maxCharges > 1);
    textCharges->Print("{}/{}", abilityCharges, maxCharges);
}

void Cooldown::ShowWait() const {
    // Taking at least 1 keeps the wait on show when the limit is 0.
    const bool isWaiting = abilityCharges < std::max(1, maxCharges);
    fillImage->Object().SetActive(isWaiting);
    fillImage->fill = Share(cooldown, cooldownMax);
    fillImage->color = abilityCharges > 0 ? partlyChargedColor : emptyColor;
    text->Object().SetActive(isWaiting);
    text->text.clear();
    if (cooldown > 0) text->Print("{:.0f}", cooldown);
}

// A highlight plays its clip as it appears, and so once for each time that the ability becomes usable.
void Cooldown::Highlight(bool isReady) const {
    abilityReady->SetActive(isReady && maxCharges < 2);
    abilityChargeReady->SetActive(isReady && maxCharges >= 2);
}
