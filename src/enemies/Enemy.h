#pragma once

#include "enemies/EnemySO.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

class Animator;
class Body;
class BulletSpawner;
class DamageDealer;
class HitReceiver;
class Knockback;
class PathAgent;
class SpriteRenderer;

/// What ails an enemy. Each life starts with none of it.
struct EnemyStatus {
    bool plagued = false;
    bool bleeding = false;
    bool burned = false;
    bool viral = false;  // it carries viral stacks
    bool isSmokeScreened = false;
    int burnedCount = 0;
    int viralCount = 0;
    float viralTimer = 0;
    float stunnedDuration = 0;  // seconds left
    SequenceHandle plagueSequence;
    SequenceHandle burnedSequence;
    SequenceHandle viralSequence;
};

/// The rest of what lasts for one life of a pooled enemy.
struct EnemyLife {
    enum class State { Spawned, Move, Atk, Speak, falling, Special, Dying };

    static constexpr float usualDashDuration = 0.75f;

    State state = State::Spawned;  // change it through `Enemy::Enter`
    float hp = 0;
    float hpMax = 0;
    float speed = 0;
    float damageFlat = 0;
    float fatigue = 0;  // seconds of rest before the next attack
    float spawnTimer = 1;
    Vec2 hitDirection;  // of the last hit

    bool dead = false;
    bool untargettable = true;
    bool isElite = false;
    bool buffed = false;
    bool inSecondPhase = false;
    bool otherBossDied = false;
    bool mustUseSpecialAbility = false;
    bool dontContribuiteAtWaveIncrease = false;  // a minion
    bool isInfatuated = false;                   // charmed: it fights for the player
    Ref<SceneObject> infatuatedTarget;

    bool canMove = false;
    bool useGravity = false;
    bool isGrounded = false;
    bool flipped = false;  // facing left
    int howManyEnemiesToSpawn = 0;
    const Template* onGroundSpawn = nullptr;  // for the next time it touches ground

protected:
    float unscaledHP = 0;
    Vec2 spawnOrigin;
    float repathRate = 0;  // seconds until it next chooses where to go
    float phaseOffset = 0;

    const Clip* lastAnim = nullptr;
    const Clip* rolledAttack = nullptr;
    float atkStateTimer = 0;
    float atkStateDuration = 1.5f;
    double lastSpecialAttackTime = -5;
    bool specialCheckOncooldown = false;
    bool parrySuccesful = false;
    bool hasSpawnedEnemies = false;
    SequenceHandle spawnBlink;
    SequenceHandle repeatSequence;

    // Options that the next action uses up
    float dashCustomDuration = usualDashDuration;
    bool copySpawnPointPosition = false;
    bool copyDirectionToo = false;
    bool spawnCopySelfRotation = false;
};

/// An enemy or a boss. It thinks on the general tick, and its clips call the actions that make up its
/// attacks.
class Enemy final : public Component, public EnemyLife {
public:
    const EnemySO* reference = nullptr;
    EnemyStatus status;
    bool donGetPooledDestroy = false;  // placed in the scene, and not the pool's to take back
    bool cantMove = false;

    // Parts of the body
    Ref<SpriteRenderer> graphic;
    Ref<SceneObject> spawnPoint;  // where shots and minions appear
    Ref<SceneObject> groundCheckerPos;
    std::vector<Ref<SceneObject>> groundCheckerPoss;  // when there are any, they decide instead
    LayerMask groundLayer;
    Ref<SceneObject> obj_ToActivate_whileSpeaking;
    Ref<SceneObject> kingCrown;
    Ref<SceneObject> destinationObj;  // what its path agent flies to

    // Found on its object
    Ref<Animator> anim;
    Ref<Body> rb;
    Ref<PathAgent> pathAgent;
    Ref<Knockback> knockback;
    Ref<HitReceiver> hitReceiver;
    Ref<DamageDealer> damageDealer;  // hurts on contact

    // Turning
    bool canFlip = true;
    bool useSpriteFlip = false;       // mirrors the sprite alone, and not the graphic's children
    bool rotateTowardsPoint = false;  // leans the way it flies

    // A segment of a chained body, and the head of one; neither is pushed apart from its neighbours
    bool useSerpentineMovement = false;
    bool parentofSerpentine = false;
    Ref<SceneObject> pointToFollow;
    float followSpeed = 3;
    bool useWave = false;
    float waveAmplitude = 0.3f;
    float waveFrequency = 4;
    Vec2 waveDirection{0, 1};
    bool rotateToFollow = false;
    float rotationSpeed = 10;

    // Minions
    const Template* alsoSpawnThis = nullptr;
    const Template* onDeathSpawnEnemy = nullptr;
    int onDeathSpawnEnemiesNumber = 0;

    EventList onRepeatEvent;
    float repeatInterval = 1;

    static void Describe(Schema<Enemy>& schema);

    // What a path target is named, before the instance number of its enemy: the waves' own enemies, and those
    // that enemies, the King's allies and the stand-alone spawner bring.
    static constexpr std::string_view waveDestination = "OBJ_DEST_";
    static constexpr std::string_view summonedDestination = "OBJ_DEST";

    /// How every spawner takes an enemy from the pool, ready to move. Null if the template is something else,
    /// which is handed out all the same.
    static Enemy* FromPool(const Template& source, Vec2 position,
                           std::string_view destination = waveDestination);
    /// The same, in a burst of light.
    static Enemy* Summon(const Template& source, Vec2 position);
    /// A spot within a couple of units of `centre` with room for a body clear of the ground; `centre` itself
    /// if a few tries find none.
    static Vec2 FreeSpotNear(Vec2 centre);
    /// For an enemy that was made some other way, named by `prefix` and its instance number. Harmless to
    /// repeat.
    void GiveDestination(std::string_view prefix);

    bool IsBoss() const { return reference->showBossBar; }
    /// Changes state, except that nothing leaves `Dying`.
    void Enter(State next);
    /// Hands its body over to a knockback or a dash, so that walls stop it.
    void YieldToPush();
    SceneObject& GetTarget();
    bool CanUseSpecialAttack();
    bool CanUseSpecialAttackWithCooldown();
    /// Once in a life; it is then destroyed or back in the pool.
    void Die(bool spawnGems);

    // Status effects

    void StartPlague();
    void StartBleeding(bool calledByLaceration, float damage);
    void StartBurning();
    void StartViralDot();
    void StartSmoked();

    // Actions for clips

    void EndAttack();
    void CallDeath();
    void IsTargettable(int value) { untargettable = value <= 0; }
    void EnableGravity(int value) { useGravity = value > 0; }
    void CheckGrounded();
    void StartRepeatingEvent();
    void StopRepeatingEvent() { repeatSequence.Stop(); }

    void PelletSpawn();
    void Spawn(const Template& source);
    void SimpleInstantiate(const Template& source);
    /// The next `Spawn` follows `spawnPoint`; above 0 it is also mirrored with the enemy.
    void SetCopySpawnPointPosition(int mirror);
    void SpawnCopySelfRotation() { spawnCopySelfRotation = true; }
    /// Marks the moment of a parry in a clip; the parry itself is made when the attack is chosen.
    void TryParry() {}
    void OnParrySuccesful();

    void SetDashCustomDuration(float seconds) { dashCustomDuration = seconds; }
    void DashToPlayer(float power);
    void DashX(float power);
    void DashY(float power);
    void AddForceDashY(float power);
    void SmoothDashX(float power);
    void SmoothDashY(float power);
    void DashJump(float power);
    void StopDash();
    void RotateToPlayer();
    void ResetRotation() { Object().SetRotation(0); }
    void TeleportToPlayer();
    void CustomTeleport(float seconds);

    void TryHeal(float fraction);
    void TryBuff(float fraction);
    void HealBy(float fraction) { hp = std::min(hpMax, hp + hpMax * fraction); }
    void HowManyEnemiesToSpawn(int count) { howManyEnemiesToSpawn = count; }
    void SpawnEnemy(const Template& source);
    void ForceSpawnEnemies() { hasSpawnedEnemies = false; }
    void KillAllCreatedEnemies();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    // Enemy.cpp
    static float EnemyLevel();
    static bool IsHard();
    void FindParts();
    void ForgetLastLife();
    void JoinWave();
    void InitialStats();
    void RollElite();
    void ScaleHealth();
    float ScaledDamage() const;
    void Announce() const;
    Sequence SpawnedDelay();
    Sequence BecomeTargettable();
    Sequence RepeatEventSequence();

    // EnemyStates.cpp
    void Tick();
    void Failsafe();
    void Viral();
    void Regenerate();
    void StateStep();
    void HoldForDialogue();
    void CountDownSpawn();
    Sequence SpawnBlinkSequence();
    void MoveStep();
    void AttackStep();
    void FallStep();
    void SpecialStep();
    void DyingStep();
    void PlayMovingClip();
    void PlayAnimationOnce(const Clip* clip);

    // EnemyAttacks.cpp
    const std::vector<const Clip*>& RangedAttacks() const;
    const Clip* ChooseAttack();
    void RollAttack();
    void BeginAttack(const Clip* attack);
    float RestAfterAttack() const;
    bool RollSpecialChance();
    Sequence SpecialCheck();
    bool CheckForParryableAttacks() const;

    // EnemyMovement.cpp
    bool IsPushed() const;
    void StopAgent();
    void UpdateBody();
    void UpdateGroundBody();
    void StandOnGround();
    void Walk();
    void Repath();
    void Face();
    void LeanTo(float degrees);
    void FollowLeader();
    const Enemy* NearestFoe() const;

    // EnemyActions.cpp
    void Arm(DamageDealer& dealer, float damage);
    void Arm(BulletSpawner& spawner, float damage);
    void PinToSpawnPoint(SceneObject& spawned);
    Vec2 Forward() const { return {flipped ? -1.0f : 1.0f, 0}; }
    float TakeDashDuration() { return std::exchange(dashCustomDuration, usualDashDuration); }

    // EnemyAllies.cpp
    void EndBuffs();
    Sequence SpawnEnemySequence(const Template* source);
    void SpawnEnemyInstant();

    // EnemyDeath.cpp
    void RunDeathHooks();
    void CountKill() const;
    void PayReward(bool spawnGems) const;
    float GemValue() const;
    void DropGems(float value) const;
    void ThrowDaggers() const;
    void LeaveWave();
    void LeaveRemains() const;
    void OnBossDeath() const;
    void AddKillProgress() const;
    void Remove();

    // EnemyStatus.cpp
    /// On each tick, after regeneration.
    void UpdateViralStacks();
    void HideStatusVisuals();
    bool CanSuffer() const { return IsRunning() && !dead; }
    Sequence PlagueDot();
    Sequence BleedDot(int ticks, float damage);
    Sequence BurnDot();
    Sequence ViralDot();
    Sequence Smoked();
    void Show(Ref<SceneObject>& visual, const Template& source);

    // The status effects' visuals, made on first use and kept from life to life.
    Ref<SceneObject> tempPlague;
    Ref<SceneObject> tempBleed;
    Ref<SceneObject> tempBurn;
    Ref<SceneObject> tempViral;

    std::vector<LifeRef<Enemy>> createdEnemies;
    std::vector<LifeRef<Enemy>> myBuffedEnemies;
    Subscription tick;
};
