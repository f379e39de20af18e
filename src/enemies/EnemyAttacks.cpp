/*
 * Chooses an enemy's attack and decides how long it rests afterwards. `RollAttack` picks a clip,
 * notes how long it may last and enters `Atk`; when the attack is over, `EndAttack` sets the real
 * rest and returns to `Move`. A special attack is tried first, if its condition and cooldown allow
 * it, then melee within reach, then ranged. The second phase swaps the melee and ranged lists, but
 * not the special.
 */
#include "core/GameManager.h"
#include "core/route/MapHandler.h"
#include "enemies/Enemy.h"
#include "engine/animation/Clip.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "weapons/damage/DamageDealer.h"

namespace {

constexpr float failsafeMargin = 0.25f;  // seconds past the end of the clip
constexpr float lengthWithoutClip = 1.5f;

constexpr float restSpread = 0.2f;  // either way
constexpr float shortestRest = 0.3f;
constexpr float restAfterSpecial = 2;
constexpr float smokedRestFactor = 2;
constexpr float routeRestFactor = 0.8f;
constexpr float buffedRestFactor = 0.5f;
constexpr float hardRestFactor = 0.8f;

constexpr float linedUpWithin = 1;
constexpr float specialChance = 0.1f;
constexpr float parryRadius = 2.2f;
constexpr float bluntSeconds = 1;

/// A bullet is blunt for the rest of its life. Anything else may last the whole run, and so recovers.
Sequence Blunt(Ref<DamageDealer> dealer) {
    const float sharp = dealer->BaseDamage();
    dealer->SetDamage(0);
    // Leaves a bullet at zero damage for good.
    if (dealer->bullet) co_return;
    co_await Seconds(bluntSeconds);
    // The dealer may be gone after the wait, or may have been given new damage, which a restore
    // would overwrite.
    if (dealer && dealer->BaseDamage() == 0) dealer->SetDamage(sharp);
}

}  // namespace

const std::vector<const Clip*>& Enemy::RangedAttacks() const {
    return inSecondPhase ? reference->attacks_secondPhase : reference->attacks;
}

void Enemy::RollAttack() {
    BeginAttack(ChooseAttack());
    Enter(State::Atk);
    // Stands in until `EndAttack` works out the rest with its spread and factors.
    fatigue = reference->fatigue;
}

const Clip* Enemy::ChooseAttack() {
    if (reference->specialAttack && CanUseSpecialAttackWithCooldown()) {
        lastSpecialAttackTime = Time::Now();
        return reference->specialAttack;
    }
    const auto& melee = inSecondPhase ? reference->meleeAttacks_secondPhase : reference->meleeAttacks;
    // Without melee attacks the enemy uses the ranged list at any distance.
    const bool isClose =
        !melee.empty() && Distance(Position(), GetTarget().Position()) <= reference->meleeRadius;
    return Random::Pick(isClose ? melee : RangedAttacks());
}

void Enemy::BeginAttack(const Clip* attack) {
    rolledAttack = attack;
    // A clip of 1.2 s gives 1.45 s, and no clip at all gives 1.75 s.
    atkStateDuration = (attack ? attack->length : lengthWithoutClip) + failsafeMargin;
    atkStateTimer = 0;
}

void Enemy::EndAttack() {
    if (state == State::Dying) return;
    // Worked out before `Enter`, because both the rest and the check below need to see whether the
    // state is still `Special`.
    fatigue = RestAfterAttack();
    if (state == State::Special) PlayMovingClip();
    Enter(State::Move);
}

float Enemy::RestAfterAttack() const {
    float usual = reference->fatigue - reference->fatigueReduxPerLevel * EnemyLevel();
    if (MapHandler::IsOn(MapHandler::MapType::treasure)) usual *= routeRestFactor;
    // With fatigue 2, a reduction of 0.1 and level 5, `usual` is 1.5 and the rest falls between
    // 1.2 and 1.8 s. The floor applies before the factors below, so a buffed enemy on hard can go
    // down to 0.3 * 0.5 * 0.8 = 0.12 s.
    float rest = std::max(Random::Range(1 - restSpread, 1 + restSpread) * usual, shortestRest);
    if (status.isSmokeScreened) rest *= smokedRestFactor;
    // Replaces everything so far, smoke included. Buffs and hard difficulty still shorten it, to
    // 0.8 s with both.
    if (state == State::Special) rest = restAfterSpecial;
    if (buffed) rest *= buffedRestFactor;
    if (IsHard()) rest *= hardRestFactor;
    return rest;
}

bool Enemy::CanUseSpecialAttackWithCooldown() {
    return CanUseSpecialAttack() && reference->specialAttackCooldown <= Time::Now() - lastSpecialAttackTime;
}

bool Enemy::CanUseSpecialAttack() {
    const Vec2 toTarget = GetTarget().Position() - Position();
    const bool isLinedUp = std::abs(toTarget.x) <= linedUpWithin;
    switch (reference->specialCondition) {
        case SpecialAttack::PlayerIsUnder: return isLinedUp && toTarget.y < 0;
        case SpecialAttack::PlayerIsUp: return isLinedUp && toTarget.y > 0;
        case SpecialAttack::Chance_10: return RollSpecialChance();
        // An assignment on purpose: the result is both returned and kept for `OnParrySuccesful`.
        case SpecialAttack::TryParry: return parrySuccesful = CheckForParryableAttacks();
        case SpecialAttack::None: break;
    }
    return false;
}

bool Enemy::RollSpecialChance() {
    // Nothing is rolled during the cooldown. A successful roll starts it at once, so asking again
    // straight away gives false.
    if (specialCheckOncooldown || Random::Value() > specialChance) return false;
    Start(SpecialCheck());
    return true;
}

Sequence Enemy::SpecialCheck() {
    specialCheckOncooldown = true;
    co_await Seconds(reference->specialAttackCooldown);
    specialCheckOncooldown = false;
}

bool Enemy::CheckForParryableAttacks() const {
    for (const Collider* nearby : Physics::OverlapCircleAll(Position(), parryRadius)) {
        DamageDealer* dealer = nearby->Get<DamageDealer>();
        // Only attacks that aren't the enemies' own can be parried.
        if (!dealer || dealer->isEnemy) continue;
        // Runs on the game manager, not on this enemy, so that the damage is still restored if the
        // enemy dies within that second.
        GameManager::instance->Start(Blunt(dealer));
        return true;
    }
    return false;
}
