#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Stats.h"
#include "core/presentation/SimpleGlobalColor.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "interface/SaveKeys.h"
#include "interface/endings/DeathScreen.h"
#include "player/Player.h"

namespace {

constexpr float reloadDelay = 1;  // seconds
constexpr float fogResetSeconds = 3;

}  // namespace

void DeathScreen::QuitToPile() {
    if (std::exchange(isLeaving, true)) return;
    Time::SetScale(1);
    IncreaseDeathCounter();
    GameManager::instance->Restart();
}

void DeathScreen::RestartRun() {
    if (std::exchange(isLeaving, true)) return;
    Time::SetScale(1);
    IncreaseDeathCounter();
    Start(ResetRun());
}

void DeathScreen::IncreaseDeathCounter() const {
    if (isDeadScreen) Preferences::Add(SaveKeys::deathCounter);
    Preferences::Add(SaveKeys::corpses, targetValue);
    Preferences::Add(SaveKeys::allCorpses, targetValue);
    Preferences::SetInt(SaveKeys::antiGems, Stats::instance->antiGems);
    Preferences::Save();
}

Sequence DeathScreen::ResetRun() {
    Player::instance->energy = Player::instance->energyMax;
    restarting = true;
    aliveTimer = 0;
    anim->SetEnabled(false);
    HideDeathScreen();
    SimpleGlobalColor::ResetStandard(fogResetSeconds);
    GameManager::instance->musicPlayer->clip = nullptr;
    CentreCamera();

    co_await Seconds(reloadDelay);
    Preferences::SetInt(SaveKeys::restarting, 1);
    Preferences::Save();
    Time::SetScale(1);
    GameManager::instance->Restart();
}

void DeathScreen::CentreCamera() {
    if (Camera* camera = Camera::Main()) camera->Object().SetPosition({});
}
