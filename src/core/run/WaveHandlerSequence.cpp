// The course of a wave, in the order it is played. It all runs in scaled time, so a menu pauses it.

#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/presentation/Fader.h"
#include "core/presentation/PostProcessingColorChanger.h"
#include "core/presentation/SimpleGlobalColor.h"
#include "core/route/MapHandler.h"
#include "core/run/DifficultyHandler.h"
#include "core/run/EnemyBatch.h"
#include "core/run/LevelSO.h"
#include "core/run/StageSO.h"
#include "core/run/Waits.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "enemies/TrueFinalBossSpawner.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "interface/SaveKeys.h"
#include "interface/encounters/NPCEncounter.h"
#include "interface/endings/VicotryScreenHandler.h"
#include "items/drops/DropChestBehaviour.h"
#include "items/drops/DropItemPickup.h"
#include "items/shop/ItemSelection.h"
#include "items/upgrades/MutationHandler.h"
#include "player/Player.h"
#include "player/PlayerSpawner.h"
#include "player/allies/DroneAI.h"
#include "weapons/gun/Weapon.h"

namespace {

constexpr float spawnCircleSeconds = 1.3f;  // from when it is drawn until someone comes or goes by it
constexpr Vec2 arrivalVelocity{0, 2};
constexpr float leastShareOfKillsPaid = 0.8f;

Sequence OpenFoundItems() {
    DropItemPickup& popUp = *DropItemPickup::instance;
    while (popUp.itemFound >= 1) {
        if (!popUp.opened) popUp.Open();
        co_await NextFrame();
    }
}

Sequence DeliverArsenal() {
    constexpr int boxes = 3;
    constexpr float scatter = 2;
    if (std::exchange(Stats::instance->arsenalMaw, 0) <= 0) co_return;
    for (int i = 0; i < boxes; ++i) {
        co_await Seconds(0.3f);
        const Vec2 offset = Vec2{0, 1} + scatter * Random::InsideUnitCircle();
        const Vec2 place = FloatingDrop::Scatter(Player::instance->Position(), offset);
        SpawnPooled(*Spawnables::instance->boxDrop, place).Get<DropChestBehaviour>()->ForceWeapon();
    }
    co_await Seconds(5);
}

/// It ends with the last shop still open, which holds up the rest of the wave by stopping time.
Sequence OpenShops() {
    ItemSelection& shop = *ItemSelection::instance;
    if (!shop.shopOpened) shop.OpenShop();
    while (Player::instance->pickedUpBullets >= 1) {
        if (!shop.shopOpened) shop.OpenBulletShop();
        co_await NextFrame();
    }
}

}  // namespace

Sequence WaveHandler::PlayWaves() {
    while (true) {
        co_await OpenWave();
        co_await Fight();
        if (!Player::instance->isDead) co_await HandOff();
        co_await CloseWave();
    }
}

Sequence WaveHandler::OpenWave() {
    isInPile = false;
    SimpleGlobalColor::ResetStandard();
    Player::instance->gemsLowLifeUsed = false;

    if (movingOnNewLevel) co_await LandPlayer();
    co_await Seconds(1.75f);
    if (std::exchange(movingOnNewLevel, false))
        Fader::instance->ShowAnimation(currentStage->stageName, currentStage->underName);
    co_await Seconds(stopFromSpawningBoss ? 4 : 2);

    co_await AwaitLivingPlayer();
    co_await OpenLessons();
    co_await AwaitDialogueEnd(Seconds(2));
    if (stopFromSpawningBoss) co_await Seconds(2);
}

Sequence WaveHandler::LandPlayer() {
    spawnedNPC = false;
    triedToSpawnNPC = false;
    GameManager::instance->PlayMusic(nullptr);
    if (canUpdatePalette) PostProcessingColorChanger::instance->UpdateColorAdjustments(Level());
    for (const Ref<DroneAI>& drone : DroneAI::allDrones)
        drone->Object().SetPosition(Player::instance->Position());
    co_await Seconds(1);

    Fader::instance->StartFade(true);
    spawningPlayer = true;
    HoldPlayer();
    GameManager::instance->virtualCamera->Cut();
    co_await Seconds(1.2f);

    Instantiate(*spawnCircle, PlayerSpawner::instance->Position());
    co_await Seconds(spawnCircleSeconds);
    ReleasePlayer();
}

void WaveHandler::ReleasePlayer() {
    Player& player = *Player::instance;
    GameManager::instance->PlayMusic(Level().levelTheme);
    spawningPlayer = false;
    player.graphic->SetActive(true);
    player.PlaceAt(PlayerSpawner::instance->Position(), arrivalVelocity);
    Instantiate(*spawnEXP, player.Position(), spawnEXP->Root().LocalRotation());
    PlaySfx(PlaySoundGlobal::instance->playerSpawnSFX);
    DifficultyHandler::instance->canIncreaseLevel = true;
    player.stopAllMovement = false;
}

Sequence WaveHandler::Fight() {
    SetUpWave();
    co_await RunBatches();
    co_await AwaitBosses();
    co_await CleanUp();
}

void WaveHandler::SetUpWave() {
    const int cap =
        MapHandler::IsOn(MapHandler::MapType::enemies) ? Level().maxEnemies / 2 : Level().maxEnemies;
    maxEnemiesPerWave = IsBossWave() ? 1 : cap;
    PutEnemiesAway();
    currentEnemies = 0;
}

/// The meter is read before a batch, so one more follows the batch during which it fills. A boss fight that
/// is over with the meter still short of it, which no later kill can fill, ends the batches at once.
Sequence WaveHandler::RunBatches() {
    const auto isBelowQuota = [this] { return waveTimer < Level().waveTime; };
    for (bool wasBelowQuota = isBelowQuota(); wasBelowQuota && !(isBelowQuota() && IsBossFightOver());) {
        co_await AwaitLivingPlayer();
        if (stopFromSpawningBoss) co_await Seconds(2);
        wasBelowQuota = isBelowQuota();
        EnemyBatch batch(*this);
        co_await batch.Run();
    }
}

Sequence WaveHandler::MeetStranger() {
    constexpr Vec2 lift{0, 0.5f};
    constexpr float scatter = 2;
    triedToSpawnNPC = true;
    const Ref<SceneObject> stranger = NPCEncounter::instance->TrySpawn();
    if (!stranger) co_return;
    const Vec2 place = InOpenAir(Player::instance->Position() + lift + scatter * Random::InsideUnitCircle());
    stranger->SetPosition(place);
    stranger->SetActive(false);
    Instantiate(*spawnCircle, place);
    spawnedNPC = true;
    co_await Seconds(spawnCircleSeconds);
    if (stranger) stranger->SetActive(true);
    co_await Seconds(1);
    while (stranger) co_await NextFrame();
    co_await Seconds(3);
}

/// A stranger hangs where it appears. Above a player at the top of the arena, or in a ledge, nobody could
/// reach it, so it keeps to the open air that fliers keep to.
Vec2 WaveHandler::InOpenAir(Vec2 point) const {
    const NavigationGrid* grid = Get<NavigationGrid>();
    if (!grid || !grid->IsRunning()) return point;
    const CellGrid& cells = grid->Cells();
    const std::optional<CellGrid::Cell> open = cells.NearestFree(point, CellGrid::anyRegion);
    if (!open || (cells.Covers(point) && *open == cells.CellAt(point))) return point;
    return cells.CentreOf(*open);
}

// A boss that fills the meter as it dies ends the batches at once, so its last words, and whatever they bring
// on, are waited for here too.
Sequence WaveHandler::AwaitBosses() {
    while (IsBossWave() && currentEnemies > 0) co_await Seconds(0.08f);
    co_await Seconds(1);
    while (IsBossAlive() || (IsBossWave() && spawnedBoss && !IsBossFightOver())) {
        if (IsBossAlive()) Log::Info("Boss ancora vivo: la nuova wave non partirà.");
        co_await Seconds(0.5f);
    }
}

bool WaveHandler::IsBossAlive() const {
    return std::ranges::any_of(enemies, [](const Ref<Enemy>& enemy) { return enemy && enemy->IsBoss(); });
}

// A boss killed before its second record took over, or in the same frame as its twin, fills no meter. So the
// wave ends once no boss is left, unless a boss's last words are still to be heard or bring on another.
bool WaveHandler::IsBossFightOver() {
    if (!IsBossWave() || !spawnedBoss || IsBossAlive()) return false;
    std::erase_if(lastWords, [](const Ref<SceneObject>& speaker) { return !speaker; });
    const TrueFinalBossSpawner* entrance = TrueFinalBossSpawner::instance.Get();
    return lastWords.empty() && !GameManager::instance->dialogueStarted &&
           !(entrance && entrance->IsBringingBoss());
}

Sequence WaveHandler::CleanUp() {
    const auto isPooled = [](const Ref<Enemy>& enemy) { return enemy && !enemy->donGetPooledDestroy; };
    if (std::ranges::any_of(enemies, isPooled)) PutEnemiesAway();
    Weapon::instance->DisableAiming();
    co_await Seconds(1);
}

Sequence WaveHandler::HandOff() {
    if (!IsBossWave()) return AfterNormalWave();
    return currentLevel == kingsLevel ? KingEnding() : AfterBoss();
}

Sequence WaveHandler::AfterNormalWave() {
    co_await OpenFoundItems();
    co_await LessonAfterWave();
    co_await DeliverArsenal();
    co_await AwaitDialogueEnd(Seconds(2));
    co_await AwaitLivingPlayer();
    co_await OpenShops();
}

Sequence WaveHandler::AfterBoss() {
    DifficultyHandler::instance->currentEnemyLevel += 1;
    co_await AwaitDialogueEnd(Seconds(0.2f));
    co_await Seconds(2.5f);
    spawningPlayer = false;
    co_await Seconds(2);
    co_await AwaitLivingPlayer();
    co_await LiftPlayerOut();

    Fader::instance->finalFade = false;
    Fader::instance->StartFade(false, false, true);
    movingOnNewLevel = true;
    co_await Seconds(0.75f);
    co_await AwaitLivingPlayer();  // a menu would hold up the death screen
    co_await OpenFoundItems();
    MutationHandler::instance->OpenMutationMenu();
}

Sequence WaveHandler::LiftPlayerOut() {
    Instantiate(*spawnCircle, Player::instance->Position(), 0, &Player::instance->Object());
    co_await Seconds(spawnCircleSeconds);

    Player& player = *Player::instance;
    player.stopAllMovement = true;
    player.PlaceAt(player.Position());
    player.graphic->SetActive(false);
    Instantiate(*spawnEXP, player.Position());
    PlaySfx(PlaySoundGlobal::instance->playerDespawn);
    co_await Seconds(0.5f);
}

Sequence WaveHandler::KingEnding() {
    co_await AwaitDialogueEnd(NextFrame());
    SimpleGlobalColor::Tween(&SimpleGlobalColor::clearFog, 3);
    co_await Seconds(9);

    Fader::instance->StartFade(false, false, true);
    Fader::instance->finalFade = true;
    co_await Seconds(5);

    VicotryScreenHandler::instance->StartAnimation(VicotryScreenHandler::Ending::King);
    SaveEverytihng();
    while (true) co_await NextFrame();  // the ending has the screen from here on
}

void WaveHandler::SaveEverytihng() {
    const float share = Random::Range(leastShareOfKillsPaid, 1.0f);
    const int reward = RoundToInt(static_cast<float>(Stats::instance->kills) * share);
    Preferences::Add(SaveKeys::corpses, reward);
    Preferences::Add(SaveKeys::allCorpses, reward);
    Preferences::Add(SaveKeys::kingDeaths);
    Preferences::Save();
}

Sequence WaveHandler::CloseWave() {
    co_await AwaitLivingPlayer();
    co_await Seconds(0.1f);
    kills = 0;
    currentEnemies = 0;
    waveTimer = 0;
    lastWords.clear();
    co_await LastLesson();
    co_await AwaitDialogueEnd(Seconds(2));
    Advance();
    PrepareNextWave();
}
