/*
 * Binds the player to its content, wires it up on creation and drives its frame. `OnCreate`
 * publishes the instance and caches the components, `OnFirstFrame` takes the stats from the mask,
 * and `OnFrame` runs the steps in a fixed order. Health is judged before steering and animation,
 * so a death shows and stops the controls in the same frame. Steering, input and effects each ask
 * `IsInControl` afresh, because an earlier step may have changed the answer.
 */
#include "player/Player.h"

#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Stats.h"
#include "core/unlocks/AchievementHandler.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "player/PlayerSO.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/damage/HitReceiver.h"
#include "weapons/gun/RechargerHelper.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

void Player::Describe(Schema<Player>& schema) {
    schema.Field("character", &Player::character).Required();
    schema.Field("graphic", &Player::graphic).Required();
    schema.Field("mask", &Player::mask).Required();
    schema.Field("tail", &Player::tail).Required();
    schema.Field("anim", &Player::anim).Required();
    schema.Field("groundPosition", &Player::groundPosition).Required();
    schema.Field("jellyFishCurrent", &Player::jellyFishCurrent).Required();
    schema.Field("cowDashDamageDealer", &Player::cowDashDamageDealer).Required();
    schema.Field("wolfDashDealer", &Player::wolfDashDealer).Required();
    schema.Field("walkingParticles", &Player::walkingParticles).Required();
    schema.Field("onJump", &Player::onJump);
    schema.Field("onLand", &Player::onLand);
    schema.Field("groundLayer", &Player::groundLayer).Required();
    schema.Field("enemyLayer", &Player::enemyLayer).Required();
    schema.Field("maxJumps", &Player::maxJumps);
    schema.Method("RandomFootSteps", &Player::RandomFootSteps);
    schema.Check([](const Player& player, Problems& problems) {
        problems.Unless(player.Get<Body>() && player.Get<HitReceiver>(),
                        "it needs a Body and a HitReceiver on the same object");
        // The lines below dereference all three, so the check ends here if one is absent.
        if (!player.graphic || !player.anim || !player.character) return;
        problems.Unless(player.graphic->Get<SpriteRenderer>() != nullptr, "graphic needs a SpriteRenderer");
        const PlayerSO& worn = *player.character;
        // These are the clips that `Animation` plays; one added there belongs in this list too.
        for (const Clip* clip : {worn.idle, worn.move, worn.jumpUp, worn.jumpDown})
            player.anim->CheckClip(clip, problems);
    });
}

void Player::OnCreate() {
    instance = this;
    rb = Get<Body>();
    myHit = Get<HitReceiver>();
    graphicRenderer = graphic->Get<SpriteRenderer>();
    // `UpdateGravity` starts from this value each time. Scaling the current gravity instead would
    // compound: 2 at a multiplier of 1.5 would become 3, then 4.5.
    originalGravity = rb->gravityScale;
    lastSavedPosition = Position();
}

void Player::OnFirstFrame() {
    ApplyStats();
}

void Player::OnFrame() {
    CountDownJumpGuard();
    StopMovementWhileTalking();
    Life();
    Bullets();
    if (IsInControl()) Movement();
    Animation();
    if (IsInControl()) Inputs();
    if (IsInControl()) Fx();
    ShowAchievements();
}

// Also false while a menu holds the game.
bool Player::IsInControl() const {
    return !stopAllMovement && !isDead && !GameManager::instance->dialogueStarted &&
           !GameManager::IsHeldByMenu();
}

void Player::PlaceAt(Vec2 position, Vec2 velocity) {
    Object().SetPosition(position);
    // Without this, the next held frame would pull the player back to the old place.
    lastSavedPosition = position;
    rb->velocity = velocity;
}

void Player::UpdateGravity() {
    rb->gravityScale = originalGravity * Stats::instance->gravityMultiplier;
}

void Player::RandomFootSteps() {
    if (!stopAllMovement) PlaySoundGlobal::instance->PlayRandomFootsteps();
}

void Player::StopMovementWhileTalking() {
    // `PlaceAt` is called without a velocity, which sets it to zero, so gravity builds up no speed
    // during the hold.
    if (!graphic->IsActiveSelf() || talking) PlaceAt(lastSavedPosition);
}

void Player::Bullets() {
    // A slot of 12 with a boost of 3 gives 16. The floor of 1 matters for a strongly negative
    // boost: with a maximum of 0, even a full magazine would count as empty below.
    energyMax = std::max(1, Weapon::instance->weapon->ammoSlot + Stats::instance->ammoBoost + 1);
    energy = std::min(energy, energyMax);
    // Asking for `recharging` keeps a reload under way from being started again in each frame.
    if (energy <= 0 && !RechargerHelper::instance->recharging) RechargerHelper::instance->StartRecharge();
}

void Player::Animation() {
    constexpr float invisibleOpacity = 0.5f;
    mask->sprite = character->mask;
    tail->sprite = character->tail;
    // Hiding the graphic also makes `StopMovementWhileTalking` hold the body in place from the
    // next frame on.
    if (isDead) graphic->SetActive(false);
    graphicRenderer->color.a = invisible ? invisibleOpacity : 1;

    const Vec2 velocity = rb->velocity;
    // Rising past the corner of a ledge counts as grounded for a frame, which must not show.
    if (isGrounded && velocity.y <= 0) {
        anim->Play(velocity.x != 0 ? *character->move : *character->idle);
    } else if (velocity.y != 0) {
        // In the air with a vertical speed of exactly zero neither branch runs, so the last clip
        // goes on.
        anim->Play(velocity.y > 0 ? *character->jumpUp : *character->jumpDown);
    }
}

void Player::Fx() {
    constexpr float walkParticleCooldown = 0.1f;  // seconds
    if (!isGrounded || HeldDirection() == 0) return;
    // Limits the effect to about ten a second, whatever the frame rate.
    if (Time::Now() - lastWalkParticleTime < walkParticleCooldown) return;
    SpawnEffect(walkingParticles, groundPosition->Position());
    lastWalkParticleTime = Time::Now();
}

void Player::ShowAchievements() const {
    constexpr int airJumpsForHare = 3;
    AchievementHandler& unlocks = *AchievementHandler::instance;
    // Tested in every frame, so the unlock is called again for as long as the count holds. With
    // the default `maxJumps` of 1, a `jumpsBoost` of 2 reaches it.
    if (AirJumps() >= airJumpsForHare) unlocks.CallAchievemetnUnlock(unlocks.hareMask);
}
