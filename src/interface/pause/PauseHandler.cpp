#include "interface/pause/PauseHandler.h"

#include "core/GameManager.h"
#include "core/presentation/Fader.h"
#include "core/run/WaveHandler.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "input/GamepadListSelector.h"
#include "input/InputManager.h"
#include "items/displays/PauseSelector.h"
#include "items/displays/StatsShow.h"
#include "items/shop/ItemSelection.h"
#include "player/Player.h"
#include "weapons/gun/Weapon.h"

void PauseHandler::Describe(Schema<PauseHandler>& schema) {
    schema.Field("mask", &PauseHandler::mask).Required();
    schema.Field("weapon", &PauseHandler::weapon).Required();
    schema.Field("folder", &PauseHandler::folder).Required();
    schema.Field("statSheet", &PauseHandler::statSheet).Required();
    schema.Field("hideInPile", &PauseHandler::hideInPile);
    schema.Field("restartPopup", &PauseHandler::restartPopup).Required();
    schema.Field("pilePopUp", &PauseHandler::pilePopUp).Required();
    schema.Field("mainMenuPopup", &PauseHandler::mainMenuPopup).Required();
    schema.Method("StartCallPause", &PauseHandler::StartCallPause);
    schema.Method("CallPause", &PauseHandler::CallPause);
    schema.Method("ClosePause", &PauseHandler::ClosePause);
    schema.Method("StartCallPauseResetWave", &PauseHandler::StartCallPauseResetWave);
    schema.Method("OpenRestartPopup", &PauseHandler::OpenRestartPopup);
    schema.Method("OpenPilePopup", &PauseHandler::OpenPilePopup);
    schema.Method("OpenMainMenu", &PauseHandler::OpenMainMenu);
    schema.Method("RestartApplication", &PauseHandler::RestartApplication);
    schema.Method("callFade", &PauseHandler::callFade);
}

void PauseHandler::OnCreate() {
    instance = this;
}

void PauseHandler::OnFrame() {
    if (InputManager::Instance->CheckKeyDown(GameAction::Pause) && TakesPauseButton()) StartCallPause();
    if (paused) {
        Time::SetScale(0);
    } else if (!std::exchange(settedOriginalTimeScale, true) && !resetting) {
        ResumeTime();
    }
    const bool isInRun = !WaveHandler::instance->isInPile;
    for (const Ref<SceneObject>& shown : hideInPile) shown->SetActive(isInRun);
    mask->myChar = Player::instance->character;
    weapon->myWeapon = Weapon::instance->weapon;
}

/// The press that a rebinding waits for is the rebinding's alone, the pause button's too. And a menu opened
/// over this one, as the options are, is left first, or the run would go on under it.
bool PauseHandler::TakesPauseButton() const {
    return !InputManager::Instance->remapping && !(paused && GamepadListSelector::IsUnderTopMenu(*folder));
}

void PauseHandler::ResumeTime() {
    // A screen under the menu gets back the time it had; anything else, a slow motion too, runs at full
    // speed.
    Time::SetScale(GameManager::HeldTimeScale().value_or(1));
}

void PauseHandler::StartCallPause() {
    // Once a retry has closed it, it stays shut: opened in the retry's delay, it would stop the time that the
    // retry waits on, and closing it would not give that time back.
    if (resetting || ItemSelection::instance->shopOpened) return;
    if (paused) {
        ClosePause();
    } else {
        CallPause();
    }
}

void PauseHandler::CallPause() {
    folder->SetActive(true);
    mask->OpenDescription();  // so that the panel opens with something to say
    paused = true;
}

void PauseHandler::ClosePause() {
    // Whatever held the player before still holds it: the menu holds it only while it is open.
    HideDetails();
    folder->SetActive(false);
    paused = false;
    settedOriginalTimeScale = false;
}

void PauseHandler::HideDetails() {
    statSheet->ShowBox(false);
    for (const Ref<SceneObject>& popup : {restartPopup, pilePopUp, mainMenuPopup}) popup->SetActive(false);
}

void PauseHandler::StartCallPauseResetWave() {
    ClosePause();
    resetting = true;
}

void PauseHandler::callFade() {
    Fader::instance->StartFade(false);
}

void PauseHandler::OpenRestartPopup(int shown) {
    restartPopup->SetActive(shown > 0);
}

void PauseHandler::OpenPilePopup(int shown) {
    pilePopUp->SetActive(shown > 0);
}

void PauseHandler::OpenMainMenu(int shown) {
    mainMenuPopup->SetActive(shown > 0);
}

void PauseHandler::RestartApplication() {
    GameManager::instance->RestartGame();
}
