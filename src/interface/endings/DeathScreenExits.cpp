/*
 * Carries out the two ways off the end screen. Both pay out through `IncreaseDeathCounter` and end
 * in `GameManager::Restart`, and they share `isLeaving`, so pressing one shuts out the other and
 * nothing is paid twice. `QuitToPile` goes there at once. `RestartRun` goes through `ResetRun`,
 * which hides the screen, resets the run's shared state, clears the arena, waits, and leaves a
 * flag in the preferences before the reload.
 */
#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Stats.h"
#include "core/presentation/SimpleGlobalColor.h"
#include "core/route/MapHandler.h"
#include "core/run/DifficultyHandler.h"
#include "core/run/OnRestartDestroy.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "interface/SaveKeys.h"
#include "interface/endings/DeathScreen.h"
#include "interface/pause/PauseHandler.h"
#include "items/drops/DropItemPickup.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"
#include "player/Player.h"
#include "player/allies/DroneAI.h"

namespace {

constexpr float reloadDelay = 1;  // seconds
constexpr float fogResetSeconds = 3;

void ResetWaves(WaveHandler& waves) {
    waves.currentLevel = 0;
    waves.waveTimer = 0;
    waves.currentWave = 0;
    waves.currentEnemies = 0;
    waves.kills = 0;
    waves.waveStarted = false;
    waves.movingOnNewLevel = true;
    // A landing cut short would go on holding the player at a spawner that the cleared arena takes with it.
    waves.spawningPlayer = false;
    // Stopped before the reset, so that no wave sequence goes on working on the fresh values.
    waves.StopAllSequences();
    waves.ResetEverything();
}

void ResetShop(ItemSelection& shop) {
    shop.buildPool.clear();
    shop.currentBuildType.clear();
    for (const Ref<ItemSelectable>& slot : shop.itemSelectables) slot->locked = false;
}

void ClearArena(const WaveHandler& waves) {
    for (OnRestartDestroy& leftover : FindAll<OnRestartDestroy>()) leftover.Return();
    if (waves.thisStage) Destroy(*waves.thisStage);
    for (DroneAI& drone : FindAll<DroneAI>()) drone.Die();
    const auto enemies = waves.enemies;  // each takes itself off the list as it goes
    for (const auto& enemy : enemies) {
        // The copy may hold references to enemies that went while others were being removed.
        if (!enemy) continue;
        if (enemy->IsBoss()) {
            Destroy(enemy->Object());
        } else {
            ReturnToPool(enemy->Object());
        }
    }
}

}  // namespace

void DeathScreen::QuitToPile() {
    if (std::exchange(isLeaving, true)) return;
    Time::SetScale(1);
    IncreaseDeathCounter();
    GameManager::instance->Restart();
}

void DeathScreen::RestartRun() {
    if (std::exchange(isLeaving, true)) return;
    if (PauseHandler::IsOpen()) PauseHandler::instance->StartCallPauseResetWave();
    // `ResetRun` waits in game time, which would not pass at the scale of 0 that the screen set.
    Time::SetScale(1);
    IncreaseDeathCounter();
    StopAllSequences();  // the count-up would tick on in the dark
    // Started after the stop, which would otherwise end it as well.
    Start(ResetRun());
}

void DeathScreen::IncreaseDeathCounter() const {
    // A win pays but doesn't count as a death; `NPCEncounter` reads this counter.
    if (isDeadScreen) Preferences::Add(SaveKeys::deathCounter);
    Preferences::Add(SaveKeys::corpses, targetValue);
    Preferences::Add(SaveKeys::allCorpses, targetValue);
    // Overwritten with the run's value, where the corpses are added to what is stored.
    Preferences::SetInt(SaveKeys::antiGems, Stats::instance->antiGems);
    Preferences::Save();
}

Sequence DeathScreen::ResetRun() {
    Player::instance->energy = Player::instance->energyMax;
    // From here `OnFrame` centres the camera each frame until the reload.
    restarting = true;
    aliveTimer = 0;
    anim->SetEnabled(false);
    HideDeathScreen();
    SimpleGlobalColor::ResetStandard(fogResetSeconds);
    ResetWaves(*WaveHandler::instance);
    ResetShop(*ItemSelection::instance);
    MapHandler::instance->ResetMapSelectors();
    DropItemPickup::instance->rolledPreferredWeapon = false;
    GameManager::instance->musicPlayer->clip = nullptr;
    DifficultyHandler::instance->ResetEverything();
    ClearArena(*WaveHandler::instance);
    CentreCamera();

    co_await Seconds(reloadDelay);
    // A retry sets this and `QuitToPile` leaves it alone. It must be stored before `Restart`.
    Preferences::SetInt(SaveKeys::restarting, 1);
    Preferences::Save();
    Time::SetScale(1);
    GameManager::instance->Restart();
}

void DeathScreen::CentreCamera() {
    if (Camera* camera = Camera::Main()) camera->Object().SetPosition({});
}
