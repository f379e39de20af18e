/*
 * Hands the player over from the hub to the waves. Touching the trigger leads through WalkOut,
 * with a second of forced walking and three under the fade, while a stored restart request skips
 * that and goes through QuickRestart. Both paths end in StartRun, which needs the wave, coffin and
 * button objects to exist.
 */
#include "core/run/GoToWaves.h"

#include "core/GameManager.h"
#include "core/presentation/Fader.h"
#include "core/run/CoffinHandler.h"
#include "core/run/WaveHandler.h"
#include "engine/physics/Collider.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Scene.h"
#include "input/touch/Buttons.h"
#include "interface/SaveKeys.h"
#include "player/Player.h"
#include "player/loadout/MaskSelector.h"

namespace {

constexpr float walkingSeconds = 1;
constexpr float coveredSeconds = 3;

}  // namespace

void GoToWaves::OnFirstFrame() {
    Fader::instance->StartFade(true);
}

void GoToWaves::OnFrame() {
    if (Preferences::GetInt(SaveKeys::restarting) == 1) QuickRestart();
}

void GoToWaves::OnTriggerBegin(Collider& other) {
    // Touching the trigger again during the walk must not start a second run.
    if (isLeaving || !other.Get<Player>()) return;
    isLeaving = true;
    Start(WalkOut());
}

Sequence GoToWaves::WalkOut() {
    Buttons::ShowAll(false);
    GameManager::instance->forceMovement = {1, 0};
    co_await Seconds(walkingSeconds);
    Fader::instance->StartFade(false, true, true);
    GameManager::instance->forceMovement = {};
    co_await Seconds(coveredSeconds);
    StartRun();
}

void GoToWaves::QuickRestart() {
    // Cleared first, or OnFrame would restart again on the next frame.
    Preferences::SetInt(SaveKeys::restarting, 0);
    MaskSelector::instance->LoadEquippedLoadout();
    Player::instance->graphic->SetActive(false);
    Player::instance->stopAllMovement = true;
    StartRun();
    MaskSelector::instance->Close();

    // A reveal held at its start keeps the screen covered until the level is ready.
    Fader::instance->StartFade(true);
    Fader::instance->canFade = false;
}

void GoToWaves::StartRun() {
    WaveHandler& waves = *WaveHandler::instance;
    const CoffinHandler& coffin = *CoffinHandler::instance;
    Destroy(*waves.thePile);
    Buttons::ShowAll(true);
    // WaveHandler disables itself when created, so its frame updates begin here.
    waves.SetEnabled(true);
    waves.StartWaves();
    coffin.confiner->bounds = coffin.runConfiner;
}
