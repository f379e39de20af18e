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

/// A prompt over the player turns with it, as tall as the desktop prompt of its kind.
void Mirror(SceneObject& prompt, const SceneObject& desktop) {
    prompt.SetLocalScale({promptScale * Facing(), desktop.LocalScale().y});
}

void ShowPrompt(SceneObject& desktop, SceneObject& mobile, bool shown) {
    const bool isMobile = Application::IsMobile();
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
    const bool isMobile = Application::IsMobile();
    // A phone has no key to arm the pick-up with: its button on the screen is what arms it, so it stands
    // ready for as long as a gun is in reach.
    const bool offersGun = game.canPickupWeapon || (isMobile && game.insideWeapon);
    showPopupPickup = offersGun && !game.dialogueStarted;
    showPopupSpeak = game.canTalk && !game.dialogueStarted;

    allPopupMOBILE->SetActive(isMobile);
    allPopupPC->SetActive(!isMobile);
    // The phone's pick-up button keeps to its corner of the screen, whichever way the player faces.
    if (!isMobile) Mirror(*popupPickup, *popupPickup);
    Mirror(isMobile ? *popupSpeakMobile : *popupSpeak, *popupSpeak);
    ShowPrompt(*popupPickup, *popupPickupMobile, showPopupPickup);
    ShowPrompt(*popupSpeak, *popupSpeakMobile, showPopupSpeak);
    buttonPickup->SetActive(!isMobile);
    buttonSpeak->SetActive(!isMobile);
}
