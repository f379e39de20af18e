#pragma once

#include "engine/scene/Component.h"

class Enemy;
class Template;
struct LevelSO;
struct StageSO;

/// Directs a run: places each level's map, lands the player, and plays one wave after another.
/// It is disabled for as long as the player is in the hub.
class WaveHandler final : public Component {
public:
    enum class LevelType { Miniboss, Boss };

    static inline Ref<WaveHandler> instance;
    static constexpr int bossWave = 2;
    static constexpr int kingsLevel = 4;  // its boss ends the run

    std::vector<const LevelSO*> levels;
    Ref<SceneObject> thePile;  // the hub
    const Template* spawnCircle = nullptr;
    const Template* spawnEXP = nullptr;

    // Where the run stands
    bool isInPile = true;
    bool waveStarted = false;
    int currentLevel = 0;
    int currentWave = 0;
    const StageSO* currentStage = nullptr;
    Ref<SceneObject> thisStage;  // its map
    LevelType levelType = LevelType::Miniboss;
    bool movingOnNewLevel = true;  // the next wave opens a level
    bool spawningPlayer = false;   // the player is held, hidden, at the map's spawner
    bool canUpdatePalette = true;  // each level brings its own grading

    // The wave
    std::vector<Ref<Enemy>> enemies;  // each lists itself for as long as it lives
    float waveTimer = 0;              // kill progress, towards the level's `waveTime`
    int kills = 0;
    int currentEnemies = 0;  // placed by this wave, and not yet dead
    int maxEnemiesPerWave = 5;
    int spawnedCapsule = 1;  // plague capsules that may still be placed
    bool spawnedBoss = false;

    // A stranger, met once a level at most, at the first batch of its second wave
    bool triedToSpawnNPC = false;
    bool spawnedNPC = false;

    // The last boss
    const Template* finalBoss = nullptr;
    bool useFinalBoss = false;
    bool stopFromSpawningBoss = false;        // batches wait while it is set
    std::vector<Ref<SceneObject>> lastWords;  // what dead bosses left to say, which the boss wave waits for

    // Ship mode: one endless wave that thickens
    bool isTheShipGameMode = false;
    const StageSO* shipLevelSO = nullptr;
    std::vector<const Template*> shipEnemies;  // the weakest first
    int shipWaveLevel = 1;

    static void Describe(Schema<WaveHandler>& schema);

    const LevelSO& Level() const { return *levels[currentLevel]; }
    bool IsBossWave() const { return currentWave == bossWave; }

    void StartWaves();
    /// Puts that map of the stage in place of the one that was there.
    void EnterStage(const StageSO& stage, const Template& map);
    void ApplyKill(float value) { waveTimer += value; }
    /// Ends at once unless a stranger comes, and then only once it has gone. The first batch of the level's
    /// second wave waits for it.
    Sequence MeetStranger();
    void ResetEverything();

private:
    void OnCreate() override;
    void OnFrame() override;

    // WaveHandler.cpp
    static void HoldPlayer();
    void ChooseStage();
    void PutEnemiesAway();
    void Advance();
    void AdvanceLevel();
    void PrepareNextWave();
    void RestockWave();

    // WaveHandlerSequence.cpp
    Sequence PlayWaves();
    Sequence OpenWave();
    Sequence LandPlayer();
    void ReleasePlayer();
    Sequence Fight();
    void SetUpWave();
    Sequence RunBatches();
    /// The point, or the nearest place in the arena's open air.
    Vec2 InOpenAir(Vec2 point) const;
    Sequence AwaitBosses();
    bool IsBossAlive() const;
    /// Its boss came and went, whatever it added to the meter, and the story brings no other.
    bool IsBossFightOver();
    Sequence CleanUp();
    Sequence HandOff();
    Sequence AfterNormalWave();
    Sequence AfterBoss();
    Sequence LiftPlayerOut();
    Sequence KingEnding();
    static void SaveEverytihng();
    Sequence CloseWave();

    // WaveHandlerTutorial.cpp
    Sequence OpenLessons();
    Sequence LessonAfterWave();
    Sequence LastLesson();
};
