#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class Enemy;
class Template;

/// Turns a boss once in its life, the way its identity says, and takes its companions with it when it dies.
class BossTriggers final : public Component {
public:
    enum class Boss {
        Lamento,
        Carcassa,
        Miasma,
        Rovina,
        TESK10,
        Folla,
        Rimpianto,
        None,
        Fatica,
        Doctor,
        Piaga
    };

    Ref<Enemy> enem;                 // on the same object
    const Template* rain = nullptr;  // made by a Lamento, at the template's own place
    bool useInitialTrigger = false;  // a Folla's special attack at its next walk
    Boss boss = Boss::None;
    bool triggered = false;  // the phase has changed, for good
    bool killEnemies = false;
    bool killALLEnemies_noBosses = false;
    std::vector<Ref<Enemy>> triggerSecondPhaseTo;  // parts and companions; a Carcassa lets them go
    std::vector<Ref<Enemy>> enemiesToKillOnDeath;
    std::vector<Ref<SceneObject>> activateObjects;  // hidden until the phase changes
    bool checkOtherBoss = false;                    // another boss's death turns this one too
    float currentBoostSpeed = 1;
    float currentBoostFatigue = 1;
    float boostSpeedAdd = 0;
    float boostFatigueAdd = 0;
    bool playedAnimation = false;  // a Fatica forced its special attack since it was last enabled

    static void Describe(Schema<BossTriggers>& schema);

    /// Its boss has died.
    void OnDeathTrigger();
    void KillEnemies();
    void KillAllEnemies();

    // Actions for clips

    /// The raise of the phase change on its own. Speed takes the fatigue's raise and fatigue the speed's.
    void Boost();
    void InitialTrigger();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { tick.Cancel(); }

    void Tick();
    /// Waits for any dialogue to end; the next tick tries again.
    void Trigger();
    void ByIdentity();
    void MakeRain();
    void ReleaseParts();
    void ForceSpecialAttack();
    void CommonSteps();

    Subscription tick;
};
