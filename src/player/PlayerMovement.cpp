/*
 * Runs one step of the player's movement on the ground and in the air: steering, the ground probe,
 * stomps, landing and facing. `Movement` keeps a fixed order, since `isGrounded` from the probe
 * decides both whether a stomp is looked for and whether a landing counts. A stomp bounces the
 * player, deals damage on its own short cooldown and ends a hare crush. While `dashing` is set,
 * none of this runs, and the abilities steer the body.
 */
#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/unlocks/AchievementHandler.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySO.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/devices/Devices.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "input/InputManager.h"
#include "input/touch/OnScreenJoystick.h"
#include "interface/SaveKeys.h"
#include "interface/endings/DeathScreen.h"
#include "player/MaskNames.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "player/items/PlayerItems.h"
#include "weapons/damage/HitReceiver.h"
#include "weapons/damage/Knockback.h"

namespace {

constexpr float groundProbeRadius = 0.2f;
constexpr float enemyProbeRadius = 0.3f;
// This probe reaches 0.1 + 0.3 = 0.4 below the feet and the ground probe 0.2, so a falling player
// meets an enemy slightly early.
constexpr Vec2 enemyProbeOffset{0, -0.1f};

constexpr int stompBaseDamage = 4;
constexpr int hareCrushBonus = 5;
constexpr float stompPauseSeconds = 0.2f;
constexpr float stompKnockbackForce = 4;
constexpr float stompKnockbackSeconds = 0.3f;
constexpr float stompBounce = 0.65f;  // of a jump's speed

}  // namespace

void Player::Movement() {
    if (dashing) return;
    const float direction = Direction();
    lastSavedPosition = Position();
    const float pace = direction * character->moveSpeed * Stats::instance->agilityMulti;
    // Sideways speed is set afresh, so a push along x counts for one step, while a push along y
    // builds up in the vertical speed that is kept.
    rb->velocity = Vec2{pace, rb->velocity.y} + externalForce;

    isGrounded =
        Physics::OverlapCircle(groundPosition->Position(), groundProbeRadius, groundLayer) != nullptr;

    if (direction != 0) CountMovingTime();
    if (HitReceiver* victim = VictimUnderfoot()) Stomp(*victim);
    Land();
    Face(direction);
    // Comes after steering and stomping, so that the hold overrides the velocity from both.
    HoldWhileRestarting();
    externalForce = {};
}

float Player::Direction() const {
    constexpr float leastForceSquared = 1e-10f;
    const Vec2 forced = GameManager::instance->forceMovement;
    // A forced movement wins even if it is purely vertical: x is then 0, and the player's own
    // input is ignored.
    if (forced.LengthSquared() >= leastForceSquared) return forced.x;
    const OnScreenJoystick* joystick = OnScreenJoystick::instance.Get();
    if (joystick && joystick->Horizontal() != 0) return joystick->Horizontal();
    return buttonDirection != 0 ? buttonDirection : HeldDirection();
}

float Player::HeldDirection() {
    if (const float axis = Devices::Axis(RawAxis::Horizontal); axis != 0) return axis;
    if (InputManager::Instance->CheckKeyHold(GameAction::MoveRight)) return 1;
    return InputManager::Instance->CheckKeyHold(GameAction::MoveLeft) ? -1 : 0;
}

void Player::CountMovingTime() const {
    constexpr float secondsForHorse = 660;
    Stats& stats = *Stats::instance;
    AchievementHandler& unlocks = *AchievementHandler::instance;
    // Agility speeds up the count: at a multiplier of 1.5, the 660 are reached after 440 seconds
    // of moving.
    stats.movingTime += stats.agilityMulti * Time::Delta();
    if (stats.movingTime >= secondsForHorse) unlocks.CallAchievemetnUnlock(unlocks.horse);
}

/// Never from the ground, where the probe reaches whatever walks or hovers alongside, or under a thin floor.
HitReceiver* Player::VictimUnderfoot() const {
    if (isGrounded) return nullptr;
    const Vec2 centre = groundPosition->Position() + enemyProbeOffset;
    const Collider* underfoot = Physics::OverlapCircle(centre, enemyProbeRadius, enemyLayer);
    return underfoot ? underfoot->Get<HitReceiver>() : nullptr;
}

void Player::Stomp(HitReceiver& victim) {
    PlayerItems::instance->OnStomp(victim.Position());
    // Only the damage waits for the cooldown. The item call and the bounce come with each stomp.
    if (!stompCooldown) DealStompDamage(victim);
    if (Enemy* enemy = victim.Get<Enemy>())
        enemy->hitDirection = {static_cast<float>(Random::Range(-1, 1)), -1};
    if (Knockback* knockback = victim.Get<Knockback>(); knockback && victim.Object().IsActive()) {
        const Vec2 away = (victim.Position() - Position()).Normalized();
        knockback->ApplyKnockback(away, stompKnockbackForce, stompKnockbackSeconds);
    }
    rb->velocity.y = JumpSpeed() * stompBounce;
}

void Player::DealStompDamage(HitReceiver& victim) {
    const Stats& stats = *Stats::instance;
    // Worked out before `EndHareCrush` clears the flag. At level 3 in a crush it is 3 + 4 + 5 =
    // 12, and with a flatDamage of 1 and a boost of 1.5 the hit is 1 + 12 * 1.5 = 19.
    const int weight = level + stompBaseDamage + (isHareCrush ? hareCrushBonus : 0);
    EndHareCrush();
    victim.ApplyHit(stats.flatDamage + static_cast<float>(weight) * stats.jumpOnEnemyBoost, false);

    const Ref<Enemy> enemy = victim.enemyComponent;
    if (enemy && enemy->reference->reflectDamageOnStomp) myHit->ApplyHit(enemy->reference->damage, false);
    if (character->maskName == MaskNames::hare) doubleJumpCount = std::min(doubleJumpCount + 1, AirJumps());
    GameManager::IncreasePlayerPref(SaveKeys::stompedEnemies, 1);
    stompCooldown = true;
    CallAfter(stompPauseSeconds, &Player::EndStompCooldown);
}

void Player::EndHareCrush() {
    // The flag is cleared as it is read, so one crush spawns its template at most once, and a call
    // with no crush under way does nothing. Clearing it also ends the loop in `Plummet`.
    if (std::exchange(isHareCrush, false) && character->onSpawnAbility)
        Instantiate(*character->onSpawnAbility, Position());
}

void Player::Land() {
    if (!isGrounded) return;
    // Still within reach of the ground but rising, so the next contact counts as a new landing.
    if (rb->velocity.y > 0) {
        hasLanded = false;
    } else if (!hasLanded) {
        SpawnEffect(Spawnables::instance->groundedFX, groundPosition->Position());
        PlaySfx(PlaySoundGlobal::instance->playerLand);
        onLand.Invoke();
        PlayerItems::instance->OnLand();
        hasLanded = true;
    }
}

void Player::Face(float direction) {
    if (direction == 0) return;
    flipped = direction < 0;
    Object().SetLocalScale({FacingSign(), 1});
}

// Repeats the hold on each step of a restart. `recheckGravity` remembers it, so that gravity is
// restored once, on the first step afterwards.
void Player::HoldWhileRestarting() {
    if (DeathScreen::instance->restarting) {
        rb->velocity = {};
        rb->gravityScale = 0;
        recheckGravity = true;
    } else if (std::exchange(recheckGravity, false)) {
        UpdateGravity();
    }
}
