#pragma once

#include <vector>

#include "engine/content/Asset.h"

class Template;
struct Clip;
struct Music;
struct Sound;
struct Sprite;
struct UnlockableSO;
template <class T>
class Schema;

/// When an enemy may choose its special attack.
enum class SpecialAttack { None, PlayerIsUnder, PlayerIsUp, Chance_10, TryParry };

/// One kind of enemy or boss. "Per level" means for each enemy level of the run.
struct EnemySO final : Record {
    enum class SecondPhaseTriggers { None, HalfHP, OtherBossDied, Die };

    std::string enemyName = "ENEMY";
    bool showBossBar = false;  // makes it a boss

    // Health, in tens of points
    float hp = 0;
    float hpPerDifficulty = 0.1f;  // per level
    float regen = 0.1f;
    float knockbackResistance = 1;  // a factor: 0 is immovable

    // Movement
    bool canMove = true;
    bool useGravity = false;  // keeps to the ground instead of flying
    float gravityScale = 3.5f;
    float moveSpeed = 0;
    float moveSpeedPerLevel = 0.1f;
    float repathRate = 0.25f;            // seconds between choices of where to go
    float moveRandomRange = 1;           // how far it wanders
    bool randomToOriginPosition = true;  // from where it appeared, or else from where it is
    bool followPlayer = false;
    bool followOnlyX = false;
    bool followOnlyY = false;
    bool stopWhileAttacking = false;

    // Attacking
    float damage = 10;
    float damagePerLevel = 2;
    float damageOverPlayerHPMulti = 0.1f;
    bool reflectDamageOnStomp = false;
    float fatigue = 0;  // seconds of rest between attacks
    float fatigueReduxPerLevel = 0.05f;
    std::vector<const Clip*> attacks;
    std::vector<const Clip*> meleeAttacks;  // chosen instead while the target is within `meleeRadius`
    float meleeRadius = 0;
    const Clip* specialAttack = nullptr;
    float specialAttackCooldown = 3;
    SpecialAttack specialCondition = SpecialAttack::None;
    std::vector<const Template*> pelletPack;  // `PelletSpawn` fires one of these
    const Template* spawnOnParry = nullptr;

    // The second phase
    SecondPhaseTriggers secondPhase = SecondPhaseTriggers::None;
    const EnemySO* secondPhaseReference = nullptr;
    const Clip* movingClipSecondPhase = nullptr;
    std::vector<const Clip*> attacks_secondPhase;
    std::vector<const Clip*> meleeAttacks_secondPhase;
    std::vector<const Template*> pelletPack_secondPhase;

    // Looks and sounds
    const Clip* movingClip = nullptr;
    const Clip* fallingclip = nullptr;
    const Clip* speakAnimation = nullptr;
    const Clip* dieAnimation = nullptr;  // with one, it lives until the clip calls `CallDeath`
    const Sound* spawnSound = nullptr;
    const Sound* hitSound = nullptr;
    const Sound* attackSound = nullptr;  // repeats throughout an attack
    const Sound* dieSound = nullptr;
    const Music* myOST = nullptr;

    // What its death leaves
    bool canSpawnGems = true;
    float gemsMultiplier = 1;
    const Sprite* corpse = nullptr;
    const Template* deathExplosion = nullptr;
    const Template* spawnOnDeath = nullptr;
    const Template* talkingObject = nullptr;  // pays the gems in its place
    const UnlockableSO* achievementOnKill = nullptr;
    const UnlockableSO* bloodSampleToDrop = nullptr;

    // Notes for whoever composes waves; no rule reads them.
    int spawnCost = 1;
    int intensityCost = 5;
    float weight = 1;
    int earliestWave = 1;
    int maxAliveAtOnce = 999;
    std::string key = "default";

    static void Describe(Schema<EnemySO>& schema);

    /// Every clip that it names, some perhaps twice.
    std::vector<const Clip*> AllClips() const;
};
