#pragma once

#include "engine/scene/Component.h"

class Template;

/// Makes the run harder: by a step for each finished wave, and by enemy levels as time and bosses go by.
class DifficultyHandler final : public Component {
public:
    static inline Ref<DifficultyHandler> instance;
    static constexpr int baseWaveTimer = 30;

    int currentDifficulty = 0;                    // the step: finished waves of this run
    float currentEnemyLevel = 0;                  // scales each enemy as it appears
    std::vector<const Template*> currentEnemies;  // what a batch draws from when its level has no list
    int waveTimer = baseWaveTimer;                // the kill progress that fills the wave's bar

    // What each step adds. Steps beyond the end of a list add nothing.
    std::vector<const Template*> enemyAddAtDifficulty;
    std::vector<int> waveTimerAdd;

    float difficultyIncreaserTimer = 30;  // seconds between enemy levels
    bool canIncreaseLevel = false;

    static void Describe(Schema<DifficultyHandler>& schema);

    void IncreaseDifficulty(int steps);
    void ResetEverything();

private:
    void OnCreate() override;

    void TickEnemyLevel();
};
