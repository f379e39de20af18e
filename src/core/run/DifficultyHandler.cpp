/*
 * Keeps the measure of how hard the run has become. IncreaseDifficulty moves the step and works
 * out again what it grants, while a repeating call raises the enemy level on a clock of its own,
 * and only while canIncreaseLevel is set.
 */
#include "core/run/DifficultyHandler.h"

#include <ranges>

#include "engine/content/Schema.h"
#include "engine/scene/Template.h"

void DifficultyHandler::Describe(Schema<DifficultyHandler>& schema) {
    schema.Field("currentEnemies", &DifficultyHandler::currentEnemies);
    schema.Field("enemyAddAtDifficulty", &DifficultyHandler::enemyAddAtDifficulty);
    schema.Field("waveTimerAdd", &DifficultyHandler::waveTimerAdd);
    schema.Field("difficultyIncreaserTimer", &DifficultyHandler::difficultyIncreaserTimer);
}

void DifficultyHandler::OnCreate() {
    instance = this;
    CallEvery(difficultyIncreaserTimer, difficultyIncreaserTimer, &DifficultyHandler::TickEnemyLevel);
}

void DifficultyHandler::TickEnemyLevel() {
    if (canIncreaseLevel) currentEnemyLevel += 1;
}

void DifficultyHandler::IncreaseDifficulty(int steps) {
    currentDifficulty += steps;
    // A step below zero counts as none, since take must not get a negative count.
    const auto reached = std::views::take(std::max(currentDifficulty, 0));
    for (const Template* enemy : enemyAddAtDifficulty | reached) {
        if (enemy && std::ranges::count(currentEnemies, enemy) == 0) currentEnemies.push_back(enemy);
    }
    // Summed afresh from the base, so repeated calls don't pile up: with additions of 5 and 10,
    // step 2 gives 45, and so does step 3.
    waveTimer = baseWaveTimer;
    for (const int added : waveTimerAdd | reached) waveTimer += added;
}

void DifficultyHandler::ResetEverything() {
    currentDifficulty = 0;
    currentEnemyLevel = 0;
}
