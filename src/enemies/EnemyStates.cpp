/*
 * Runs an enemy's state machine. On each tick Failsafe ends attacks that last too long, Viral
 * handles dialogue, healing and viral stacks, and StateStep updates the body and runs the step of
 * the current state. States change through Enter, which lets nothing leave Dying. Animations go
 * through PlayAnimationOnce, so steps may ask for the same clip on every tick without restarting
 * it.
 */
#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/TickSystem.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "player/Player.h"
#include "weapons/damage/DamageDealer.h"

namespace {

constexpr float tickSeconds = TickSystem::tickTimer;

// Health a second, before the record's factor
constexpr float ordinaryRegeneration = 2;
constexpr float bossRegeneration = 5;
constexpr float eliteBossRegeneration = 4;
constexpr float hardRegenerationFactor = 1.25f;

constexpr float secondPhaseHealth = 0.5f;
constexpr float holdAfterDialogue = 2;  // seconds
constexpr float bossCountdownRate = 1.5f;
constexpr float untilSpawnDust = 0.2f;
constexpr float fromDustToContact = 0.57f;

}  // namespace

// Entering the current state again does nothing, so a special attack is not begun twice.
void Enemy::Enter(State next) {
    if (state == State::Dying || state == next) return;
    state = next;
    if (next == State::Special) BeginAttack(reference->specialAttack);
}

void Enemy::Tick() {
    if (dead) return;
    Failsafe();
    Viral();
    StateStep();
}

// Times the attack states and resets in any other, so each attack starts from zero.
void Enemy::Failsafe() {
    if (state != State::Atk && state != State::Special) {
        atkStateTimer = 0;
        return;
    }
    atkStateTimer += tickSeconds;
    if (atkStateTimer < atkStateDuration) return;
    // An attack that was held back for want of a target says nothing against its clip.
    if (rolledAttack && lastAnim == rolledAttack) {
        Log::Warning("Failsafe: attacco {} interrotto dopo {}s", rolledAttack->name, atkStateTimer);
    }
    EndAttack();
}

void Enemy::Viral() {
    const bool inDialogue = GameManager::instance->dialogueStarted;
    if (obj_ToActivate_whileSpeaking) obj_ToActivate_whileSpeaking->SetActive(inDialogue);
    if (inDialogue) return;
    Regenerate();
    UpdateViralStacks();
}

// An ordinary enemy with a regen factor of 0.1 and no infestorGot heals 2 * 0.1 = 0.2 a second, or
// 0.25 when IsHard holds.
void Enemy::Regenerate() {
    if (hp >= hpMax || status.viralCount > 0 || untargettable) return;
    float rate = !IsBoss() ? ordinaryRegeneration : isElite ? eliteBossRegeneration : bossRegeneration;
    if (IsHard()) rate *= hardRegenerationFactor;
    hp += (static_cast<float>(Stats::instance->infestorGot) + rate) * reference->regen * tickSeconds;
}

void Enemy::StateStep() {
    // Dying goes on through dialogue, so a death is never turned back into Spawned.
    if (GameManager::instance->dialogueStarted && state != State::Dying) return HoldForDialogue();
    UpdateBody();
    // Nothing here clears the flag, so healing above half does not undo the phase.
    if (reference->secondPhase == EnemySO::SecondPhaseTriggers::HalfHP && hp <= secondPhaseHealth * hpMax) {
        inSecondPhase = true;
    }

    switch (state) {
        case State::Spawned: return CountDownSpawn();
        case State::Move: return MoveStep();
        case State::Atk: return AttackStep();
        case State::Speak: return PlayAnimationOnce(reference->speakAnimation);
        case State::falling: return FallStep();
        case State::Special: return SpecialStep();
        case State::Dying: return DyingStep();
    }
}

void Enemy::HoldForDialogue() {
    Enter(State::Spawned);
    // Refilled on every tick of the dialogue, so the wait starts when the talk ends. Bosses count
    // down 1.5 times as fast and wait about 1.33 seconds.
    spawnTimer = holdAfterDialogue;
    PlayMovingClip();
}

void Enemy::CountDownSpawn() {
    spawnTimer -= tickSeconds * (IsBoss() ? bossCountdownRate : 1);
    if (!spawnBlink.IsRunning()) spawnBlink = Start(SpawnBlinkSequence());
    if (spawnTimer <= 0) Enter(State::Move);
}

// Contact damage comes on after 0.2 + 0.57 = 0.77 seconds, and only if there is a damageDealer.
Sequence Enemy::SpawnBlinkSequence() {
    co_await Seconds(untilSpawnDust);
    SpawnEffect(Spawnables::instance->dust, Position());
    co_await Seconds(fromDustToContact);
    if (damageDealer) damageDealer->SetEnabled(true);
}

void Enemy::MoveStep() {
    if (useGravity) StandOnGround();
    if (mustUseSpecialAbility) return Enter(State::Special);

    fatigue -= tickSeconds;
    const bool wasStunned = status.stunnedDuration > 0;
    // Stun runs down only in the Move state; fatigue keeps falling meanwhile.
    if (wasStunned) status.stunnedDuration -= tickSeconds;
    const bool isStunned = status.stunnedDuration > 0;
    if (anim) anim->speed = isStunned ? 0 : 1;

    if (fatigue <= 0 && !isStunned && !RangedAttacks().empty()) RollAttack();
    PlayMovingClip();
    if (canMove && !cantMove) Walk();
}

void Enemy::AttackStep() {
    // With no one to hit, the clip is not started, while Failsafe goes on counting.
    if (Player::instance->invisible || Player::instance->isDead) return;
    PlaySfx(reference->attackSound);
    Face();
    if (rotateTowardsPoint) LeanTo(0);
    if (reference->stopWhileAttacking) StopAgent();
    PlayAnimationOnce(rolledAttack);
}

void Enemy::FallStep() {
    PlayAnimationOnce(reference->fallingclip);
    if (isGrounded || !useGravity) Enter(State::Move);
}

void Enemy::SpecialStep() {
    PlayAnimationOnce(reference->specialAttack);
    // Cleared so that MoveStep does not send the enemy straight back into Special.
    mustUseSpecialAbility = false;
}

void Enemy::DyingStep() {
    untargettable = true;
    StopAgent();
    if (anim) anim->speed = 1;  // it may have been stunned
    PlayAnimationOnce(reference->dieAnimation);
}

void Enemy::PlayMovingClip() {
    const Clip* second = inSecondPhase ? reference->movingClipSecondPhase : nullptr;
    PlayAnimationOnce(second ? second : reference->movingClip);
}

// Relies on CheckFit for the Animator, which is used without a test.
void Enemy::PlayAnimationOnce(const Clip* clip) {
    if (!clip || clip == lastAnim) return;
    lastAnim = clip;
    anim->Play(*clip);
}
