/*
 * Directs a run: it picks the stage and map, moves on through waves and levels, and resets what
 * belongs to a single wave. StartWaves sets up the first map and launches the wave sequence;
 * between waves, PrepareNextWave clears and restocks while Advance chooses what follows.
 * EnemyBatch reads and changes the counters kept here.
 */
#include "core/run/WaveHandler.h"

#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/run/DifficultyHandler.h"
#include "core/run/LevelSO.h"
#include "core/run/StageSO.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/navigation/Navigation.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "interface/SaveKeys.h"
#include "player/Player.h"
#include "player/PlayerSpawner.h"

namespace {

constexpr float enemyLevelsPerLevel = 2;
constexpr float renewedShareOfHealth = 0.2f;

void ApplyPermanentUpgrades() {
    Player& player = *Player::instance;
    // With hpMax at 50 this gives back 10.
    if (Preferences::GetInt(SaveKeys::waveOfRenewal) == 1)
        player.ChangeHP(player.hpMax * renewedShareOfHealth);
    if (Preferences::GetInt(SaveKeys::restock) == 1) player.energy += player.energyMax / 3;
}

}  // namespace

void WaveHandler::Describe(Schema<WaveHandler>& schema) {
    schema.Field("levels", &WaveHandler::levels).Required();
    schema.Field("thePile", &WaveHandler::thePile).Required();
    schema.Field("spawnCircle", &WaveHandler::spawnCircle).Required();
    schema.Field("spawnEXP", &WaveHandler::spawnEXP).Required();
    schema.Field("finalBoss", &WaveHandler::finalBoss);
    schema.Field("isTheShipGameMode", &WaveHandler::isTheShipGameMode);
    schema.Field("shipLevelSO", &WaveHandler::shipLevelSO);
    schema.Field("shipEnemies", &WaveHandler::shipEnemies);
    schema.Check([](const WaveHandler& director, Problems& problems) {
        // Ordinary mode passes without the ship fields. Ship mode needs both, since ChooseStage
        // dereferences the one and EnemyBatch::ChooseForShip indexes the other.
        problems.Unless(
            !director.isTheShipGameMode || (director.shipLevelSO && !director.shipEnemies.empty()),
            "needs shipLevelSO and shipEnemies for ship mode");
    });
}

void WaveHandler::OnCreate() {
    instance = this;
    // Stays off in the hub until GoToWaves::StartRun enables it.
    SetEnabled(false);
}

void WaveHandler::OnFrame() {
    levelType = LevelType::Boss;
    if (spawningPlayer) HoldPlayer();
}

void WaveHandler::HoldPlayer() {
    Player::instance->PlaceAt(PlayerSpawner::instance->Position());
    Player::instance->graphic->SetActive(false);
}

void WaveHandler::StartWaves() {
    waveStarted = true;
    // Comes before PlayWaves, because batches look for their spawn points on the map.
    ChooseStage();
    Start(PlayWaves());
    GameManager::IncreasePlayerPref(SaveKeys::runs, 1);
    Preferences::Save();
}

void WaveHandler::ResetEverything() {
    Stats::instance->ResetDamageWave();
    RestockWave();
}

void WaveHandler::ChooseStage() {
    const StageSO& stage = isTheShipGameMode ? *shipLevelSO : *Random::Pick(Level().possibleStages);
    EnterStage(stage, *Random::Pick(stage.stages));
}

void WaveHandler::EnterStage(const StageSO& stage, const Template& map) {
    currentStage = &stage;
    if (thisStage) Destroy(*thisStage);
    // Made a child of this object, which is where EnemyBatch::ChooseAnchor searches for spawn
    // points.
    thisStage = &Instantiate(map, Position(), 0, &Object());
    Navigation::Rescan();
}

void WaveHandler::PutEnemiesAway() {
    // The exchange empties the member first, so the loop runs over a list that nothing else can
    // change.
    for (const Ref<Enemy>& enemy : std::exchange(enemies, {})) {
        // Enemies marked donGetPooledDestroy, such as those of EnemySpawner, must not enter the
        // pool.
        if (!enemy || enemy->donGetPooledDestroy) continue;
        SpawnEffect(Spawnables::instance->dust, enemy->Position());
        ReturnToPool(enemy->Object());
    }
}

void WaveHandler::Advance() {
    if (IsBossWave()) return AdvanceLevel();
    // Only the stage changes here; the map stays until the next level.
    currentStage = Random::Pick(currentStage->nextWave);
    if (isTheShipGameMode) {
        ++shipWaveLevel;
        // Takes off the new wave's share and keeps the rest: going from wave 4 to 5 subtracts 15.
        waveTimer -= static_cast<float>(shipWaveLevel * 3);
    } else {
        ++currentWave;
    }
}

void WaveHandler::AdvanceLevel() {
    DifficultyHandler::instance->currentEnemyLevel += enemyLevelsPerLevel;
    // After the last level the first follows: with 3 levels, index 2 leads to 0. Set before
    // ChooseStage, which reads the current level.
    currentLevel = (currentLevel + 1) % static_cast<int>(levels.size());
    currentWave = 0;
    ChooseStage();
}

void WaveHandler::PrepareNextWave() {
    PutEnemiesAway();
    Stats::instance->ResetDamageWave();
    Stats::instance->ResetDamageWaveLeach();
    Stats::instance->ResetFirerateDodge();
    DifficultyHandler::instance->IncreaseDifficulty(1);
    // Holds back the timed enemy levels until the flag is set again.
    DifficultyHandler::instance->canIncreaseLevel = false;
    RestockWave();
    ApplyPermanentUpgrades();
}

void WaveHandler::RestockWave() {
    spawnedBoss = false;
    // One capsule is granted even without upgrades; 2 additional ones make 3.
    spawnedCapsule = Stats::instance->additionalPlagueCapsules + 1;
}
