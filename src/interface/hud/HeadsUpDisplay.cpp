/*
 * Decides every frame whether the display should show and eases its opacity that way, then sets
 * the portrait and switches on one of two ammunition bars. The coffin, the shop, a menu or a
 * dialogue is each enough to hide it.
 */
#include "interface/hud/HeadsUpDisplay.h"

#include "core/GameManager.h"
#include "core/presentation/Fader.h"
#include "core/run/WaveHandler.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/progression/PileHandler.h"
#include "items/shop/ItemSelection.h"
#include "player/Player.h"
#include "player/PlayerSO.h"

namespace {

// A scene without a WaveHandler counts as the hub. Elsewhere a hidden player graphic does not
// count as the coffin.
bool IsInCoffin(const Player& player) {
    const bool isInHub = !WaveHandler::instance || WaveHandler::instance->isInPile;
    return isInHub && !player.graphic->IsActiveSelf();
}

bool IsShopping() {
    return ItemSelection::instance && ItemSelection::instance->shopOpened;
}

/// A menu over the whole screen, whose heading would otherwise cross the bars on a narrow screen.
bool IsUnderMenu() {
    const bool isPileOpen = PileHandler::instance && PileHandler::instance->IsOpen();
    return isPileOpen || (GameManager::instance && !GameManager::instance->gamepadLists.empty());
}

}  // namespace

void HeadsUpDisplay::Describe(Schema<HeadsUpDisplay>& schema) {
    schema.Field("fade", &HeadsUpDisplay::fade).Required();
    schema.Field("fadeSeconds", &HeadsUpDisplay::fadeSeconds);
    schema.Field("portrait", &HeadsUpDisplay::portrait).Required();
    schema.Field("ammoPips", &HeadsUpDisplay::ammoPips).Required();
    schema.Field("ammoGauge", &HeadsUpDisplay::ammoGauge).Required();
    schema.Field("mostPips", &HeadsUpDisplay::mostPips);
}

void HeadsUpDisplay::OnFrame() {
    const Player* player = Player::instance.Get();
    if (!player) return;
    Fade(!IsInCoffin(*player) && !IsShopping() && !IsUnderMenu() && !DialogueSystem::IsPlaying());
    portrait->sprite = player->character->mask;
    // With mostPips at 24, a magazine of 24 still gets pips and one of 25 the gauge.
    ammoPips->SetActive(player->energyMax <= mostPips);
    ammoGauge->SetActive(player->energyMax > mostPips);
}

void HeadsUpDisplay::Fade(bool shown) const {
    // The display rises only as far as the Fader leaves uncovered: a cover of 0.25 gives a target
    // of 0.75.
    const float uncovered = Fader::instance ? 1 - Fader::instance->Cover() : 1;
    // Unscaled time keeps the fade moving while game time is slowed or stopped.
    fade->alpha = MoveTowards(fade->alpha, shown ? uncovered : 0, Time::UnscaledDelta() / fadeSeconds);
}
