#include "interface/hud/Combo.h"

#include "core/GameManager.h"
#include "engine/content/Schema.h"
#include "engine/platform/Application.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/Label.h"
#include "interface/SaveKeys.h"
#include "player/Player.h"

namespace {

constexpr float shortestCombo = 3;
constexpr float promptScale = 1.3f;

/// The player turns by mirroring itself. Scaled by this as well, its children read the right way round.
float Facing() {
    return Player::instance && Player::instance->flipped ? -1 : 1;
}

void ShowPrompt(SceneObject& desktop, SceneObject& mobile, bool shown) {
    const bool isMobile = Application::IsMobile();
    (isMobile ? mobile : desktop).SetLocalScale({promptScale * Facing(), desktop.LocalScale().y});
    desktop.SetActive(shown && !isMobile);
    mobile.SetActive(shown && isMobile);
}

}  // namespace

void Combo::Describe(Schema<Combo>& schema) {
    schema.Field("comboText", &Combo::comboText).Required();
    schema.Field("allPopupPC", &Combo::allPopupPC).Required();
    schema.Field("popupPickup", &Combo::popupPickup).Required();
    schema.Field("popupSpeak", &Combo::popupSpeak).Required();
    schema.Field("buttonPickup", &Combo::buttonPickup).Required();
    schema.Field("buttonSpeak", &Combo::buttonSpeak).Required();
    schema.Field("allPopupMOBILE", &Combo::allPopupMOBILE).Required();
    schema.Field("popupPickupMobile", &Combo::popupPickupMobile).Required();
    schema.Field("popupSpeakMobile", &Combo::popupSpeakMobile).Required();
}

void Combo::OnCreate() {
    instance = this;
    textScale = comboText->Object().LocalScale();
}

void Combo::OnLateFrame() {
    ShowCombo();
    ShowPrompts();
}

void Combo::ShowCombo() {
    if (Preferences::GetInt(SaveKeys::combo) <= 0) combo = 0;
    if (combo >= shortestCombo) {
        comboText->Print("{}", static_cast<int>(combo));
    } else {
        comboText->text.clear();
    }
    comboText->Object().SetLocalScale({textScale.x * Facing(), textScale.y});
}

void Combo::ShowPrompts() {
    const GameManager& game = *GameManager::instance;
    showPopupPickup = game.canPickupWeapon && !game.dialogueStarted;
    showPopupSpeak = game.canTalk && !game.dialogueStarted;

    const bool isMobile = Application::IsMobile();
    allPopupMOBILE->SetActive(isMobile);
    allPopupPC->SetActive(!isMobile);
    ShowPrompt(*popupPickup, *popupPickupMobile, showPopupPickup);
    ShowPrompt(*popupSpeak, *popupSpeakMobile, showPopupSpeak);
    buttonPickup->SetActive(!isMobile);
    buttonSpeak->SetActive(!isMobile);
}
