/*
 * Brings one group of enemies onto the map. The constructor settles the anchor, kind and size; Run
 * then marks positions, leaves time for a warning and places the enemies there. Counters and flags
 * live in the WaveHandler, so a batch sees what earlier ones left: currentEnemies limits its size,
 * and spawnedBoss keeps a second boss out of a boss wave. Positions are not cleared afterwards, so
 * a batch serves a single Run.
 */
#include "core/run/EnemyBatch.h"

#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/route/MapHandler.h"
#include "core/run/DifficultyHandler.h"
#include "core/run/LevelSO.h"
#include "core/run/SpawnPointBehaviour.h"
#include "core/run/Waits.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/preferences/Preferences.h"
#include "interface/tutorial/TutorialHandler.h"
#include "player/Player.h"

struct EnemyBatch::Kind {
    // The roll may not exceed this. RollSize lets later rows win, so the rows have to go from the
    // highest bound to the lowest.
    float highestRoll;
    std::vector<const Template*> LevelSO::*enemies;
    Vec2 LevelSO::*sizes;
};

namespace {

constexpr int largestBatch = 10;
constexpr int triesPerPosition = 20;
constexpr int enemiesPerBreath = 5;  // each such group of a batch begins with a frame's extra pause
constexpr float prefCheckChance = 0.15f;

// Seconds.
constexpr float stagger = 0.08f;
constexpr float warning = 0.75f;
constexpr float firstEnemyLessonDelay = 1;

/// An empty list leaves the earlier choice as it is.
void PickFrom(const std::vector<const Template*>& list, const Template*& choice) {
    if (!list.empty()) choice = Random::Pick(list);
}

}  // namespace

EnemyBatch::EnemyBatch(WaveHandler& director) : director(director), level(director.Level()) {
    ChooseAnchor();
    RollSize();
    const bool isHalved = MapHandler::IsOn(MapHandler::MapType::enemies) && !director.IsBossWave();
    // Decides in Run whether the batch may start at all. The division drops the remainder: a
    // level's 9 becomes 4.
    enemiesMax = isHalved ? level.maxEnemies / 2 : director.maxEnemiesPerWave;
    // Written after RollSize and enemiesMax have read the old value, so it counts from the next
    // batch on. Ship wave 4 allows 15.
    if (director.isTheShipGameMode) director.maxEnemiesPerWave = director.shipWaveLevel * 3 + 3;
}

void EnemyBatch::ChooseAnchor() {
    std::vector<Vec2> anchors;
    director.Object().ForEachInChildren<SpawnPointBehaviour>(
        [&](const SpawnPointBehaviour& point) { anchors.push_back(point.Position()); });
    anchor = Random::Pick(anchors);
}

void EnemyBatch::RollSize() {
    // The last row that the roll fits counts.
    static constexpr Kind kinds[] = {{0.9f, &LevelSO::smallEnemies, &LevelSO::rangeSmallEnemies},
                                     {0.35f, &LevelSO::mediumEnemies, &LevelSO::rangeMediumEnemies},
                                     {0.2f, &LevelSO::ultraEnemies, &LevelSO::rangeUltraEnemies}};
    // A roll of 0.95 fits no row and leaves the batch mixed; 0.5 makes it small, 0.3 medium and
    // 0.15 ultra.
    const float roll = Random::Value();
    for (const Kind& candidate : kinds) {
        if (roll <= candidate.highestRoll) kind = &candidate;
    }
    const Vec2 sizes = kind ? level.*kind->sizes : Vec2{1, static_cast<float>(level.enemiesPerSpawn)};
    // The upper bound is left out: sizes of {2, 5} give 2, 3 or 4.
    toSpawnEnemies = Random::Range(static_cast<int>(sizes.x), static_cast<int>(sizes.y));
    if (MapHandler::IsOn(MapHandler::MapType::gem)) ++toSpawnEnemies;

    // Can come to zero or less when the wave is full, and then the loops over the size do nothing.
    // The rule for bosses and first enemies follows the cap, so their batch of one stands whatever
    // the cap left.
    toSpawnEnemies = std::min(toSpawnEnemies, director.maxEnemiesPerWave - director.currentEnemies);
    if (director.IsBossWave() || IsFirstEnemyDue()) toSpawnEnemies = 1;
}

/// A first run meets its first enemy alone, and is told about it.
bool EnemyBatch::IsFirstEnemyDue() {
    return TutorialHandler::IsGiving() && !TutorialHandler::instance->first;
}

Sequence EnemyBatch::Run() {
    if (director.currentWave == 1 && !director.triedToSpawnNPC) co_await director.MeetStranger();
    // A batch turned away here still waits out the pause at the end, so it doesn't finish at once.
    if (director.currentEnemies < enemiesMax && !Player::instance->isDead) {
        while (director.stopFromSpawningBoss) co_await Seconds(1);
        co_await MarkPositions();
        co_await Seconds(warning);
        co_await PlaceEnemies();
    }
    co_await Seconds(Pause());
}

Sequence EnemyBatch::MarkPositions() {
    for (int i = 0; i < toSpawnEnemies; ++i) {
        // A failed search leaves the batch's size alone; PlaceEnemies finds the extra enemy a
        // shared position.
        if (!TryAddPosition()) {
            Log::Warning("Impossibile trovare una posizione valida, skippo lo spawn.");
            continue;
        }
        if (!director.spawnedBoss) SpawnEffect(Spawnables::instance->spawnFX, positions.back());
        co_await Seconds(stagger);
    }
}

// Tries random points around the anchor and keeps the first that is at least `spacing` away from
// this batch's other marks; living enemies are not looked at. The tries are limited because a
// large batch can fill the circle, and the search would then never end.
bool EnemyBatch::TryAddPosition() {
    for (int i = 0; i < triesPerPosition; ++i) {
        Vec2 candidate = anchor + Random::InsideUnitCircle() * SpawnPointBehaviour::reach;
        // The second offset raises the greatest distance from the anchor from 2 to about 4.
        if (director.isTheShipGameMode) candidate += Random::InsideUnitSphere() * SpawnPointBehaviour::reach;
        const auto crowds = [&](Vec2 taken) {
            return Distance(taken, candidate) < SpawnPointBehaviour::spacing;
        };
        if (std::ranges::any_of(positions, crowds)) continue;
        positions.push_back(candidate);
        return true;
    }
    return false;
}

Sequence EnemyBatch::PlaceEnemies() {
    // An enemy that found no place of its own shares an earlier one.
    for (int i = 0; i < std::min(toSpawnEnemies, largestBatch) && !positions.empty(); ++i) {
        // With 3 positions, the fourth enemy wraps round to the first. The loop's test for empty
        // positions also keeps this remainder from dividing by zero.
        const Vec2 position = positions[i % positions.size()];
        // Settled before spawnedBoss is set further down, because IsBossDue is false from then on.
        const Template* companion = IsBossDue() ? level.secondBoss : nullptr;
        const Template* chosen = ChooseTemplate();
        if (!chosen) continue;

        // Once the boss is there, later batches of its wave still run but place nobody.
        if (!director.IsBossWave() || !director.spawnedBoss)
            Place(director.useFinalBoss ? *director.finalBoss : *chosen, position);
        if (IsFirstEnemyDue()) {
            co_await Seconds(firstEnemyLessonDelay);
            TutorialHandler::instance->CallFirstEnemy();
        }
        co_await AwaitDialogueEnd(Seconds(4));
        // Beside the boss, but never inside a wall or a ceiling, where no shot could reach it.
        if (companion) Place(*companion, Enemy::FreeSpotNear(position));
        if (director.IsBossWave()) director.spawnedBoss = true;

        if (i % enemiesPerBreath == 0) co_await NextFrame();
        co_await Seconds(stagger);
    }
}

/// Each rule that applies replaces the choice of those before it.
const Template* EnemyBatch::ChooseTemplate() {
    if (director.isTheShipGameMode) return ChooseForShip();
    const Template* choice = ChooseForWave();
    if (kind) PickFrom(level.*kind->enemies, choice);
    const bool hasExtras = !level.prefCheck.empty() && Preferences::GetInt(level.prefCheck) > 0;
    if (hasExtras && Random::Value() <= prefCheckChance) PickFrom(level.addEnemiesOnPrefCheck, choice);
    // Stands last, so that no other list can displace a boss that is due.
    if (IsBossDue()) PickFrom(level.bosses, choice);
    return choice;
}

const Template* EnemyBatch::ChooseForWave() {
    const Template* choice = nullptr;
    // The run's own pool is the fallback, used when the level's list for this wave is empty. If
    // both are empty the choice stays null, and PlaceEnemies passes over it.
    PickFrom(DifficultyHandler::instance->currentEnemies, choice);
    const bool isFirstWave = director.currentWave == 0;
    PickFrom(isFirstWave ? level.enemiesFirstWave : level.enemiesSecondWave, choice);
    if (isFirstWave && director.spawnedCapsule > 0 && Random::Value() <= level.capsuleChance) {
        --director.spawnedCapsule;
        return Spawnables::instance->plagueCapsule;
    }
    return choice;
}

/// Each wave lets one more entry of the list in.
const Template* EnemyBatch::ChooseForShip() const {
    constexpr float lastShipWave = 50;
    // 0 at ship wave 1, where the first roll given to Lerp decides, and 1 at wave 50, where the
    // second does. Wave 25 mixes them about evenly.
    const float progress = static_cast<float>(director.shipWaveLevel - 1) / (lastShipWave - 1);
    const float late = Random::Value();
    const float early = Random::Value();
    // With 10 entries, wave 3 reaches up to index 3, and a mixed roll of 0.4 then gives 1.2, which
    // rounds to index 1.
    const int strongest = std::min(static_cast<int>(director.shipEnemies.size()) - 1, director.shipWaveLevel);
    return director.shipEnemies[RoundToInt(Lerp(early, late, progress) * static_cast<float>(strongest))];
}

bool EnemyBatch::IsBossDue() const {
    return director.IsBossWave() && !director.spawnedBoss;
}

void EnemyBatch::Place(const Template& source, Vec2 position) {
    Enemy::FromPool(source, position);
    SpawnEffect(Spawnables::instance->spawnEXP, position);
    ++director.currentEnemies;
}

float EnemyBatch::Pause() const {
    if (!director.isTheShipGameMode) return level.spawnTimer;
    // Ship wave 10 waits 1.5 seconds; from wave 34 on the floor of 0.3 holds.
    return std::clamp(2 - static_cast<float>(director.shipWaveLevel) / 20, 0.3f, 8.0f);
}
