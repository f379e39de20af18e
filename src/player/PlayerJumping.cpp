/*
 * Turns the jump button into ground jumps, air jumps and the jellyfish's glide. `OnFrame` counts
 * the guard down in every frame, but calls `Inputs` only while the player is in control.
 * `doubleJumpCount` links the parts: it is refilled on the ground, spent by `AirJump`, and read by
 * `Glide`, which waits until it is used up.
 */
#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "input/InputManager.h"
#include "interface/SaveKeys.h"
#include "player/MaskNames.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "player/items/PlayerItems.h"

namespace {

constexpr float jumpGuardSeconds = 0.1f;
constexpr float airJumpStrength = 0.95f;
constexpr float glideGravity = 0.25f;  // of the usual

}  // namespace

void Player::CountDownJumpGuard() {
    jumpCooldownTimer = std::max(0.0f, jumpCooldownTimer - Time::Delta());
}

void Player::Inputs() {
    AbilityInput();
    if (isGrounded) {
        // Refilled before the press is looked at, so a jump from the ground leaves the full number
        // of air jumps.
        RefillJumps();
        EndHareCrush();
    }

    const InputManager& input = *InputManager::Instance;
    // `previousJumpDown` remembers the on-screen button alone, so that holding it counts as one
    // press.
    const bool jumpPressed = (jumpDown || input.CheckKeyDown(GameAction::Jump)) && !previousJumpDown;
    // A press during the guard time is dropped, not kept for later.
    if (jumpPressed && jumpCooldownTimer <= 0) {
        if (isGrounded) {
            GroundJump();
        } else if (doubleJumpCount > 0) {
            AirJump();
        }
    }
    Glide(jumpDown || input.CheckKeyHold(GameAction::Jump));
    previousJumpDown = jumpDown;
}

int Player::AirJumps() const {
    return maxJumps + Stats::instance->jumpsBoost;
}

float Player::JumpSpeed() const {
    return character->jumpPower * Stats::instance->jumpMulti;
}

void Player::RefillJumps() {
    doubleJumped = false;
    doubleJumpCount = AirJumps();
}

void Player::Jump(float strength) {
    jumpCooldownTimer = jumpGuardSeconds;
    PlaySfx(PlaySoundGlobal::instance->jumpSFX);
    // Replaces the vertical speed instead of adding to it, so an air jump lifts equally well out
    // of a fast fall. A `JumpSpeed` of 12 gives 11.4 in the air.
    rb->velocity.y = JumpSpeed() * strength;
    GameManager::IncreasePlayerPref(SaveKeys::jumps, 1);
    onJump.Invoke();
}

void Player::GroundJump() {
    Jump(1);
    hasLanded = false;  // a strong jump is out of the probe's reach by the next frame
}

void Player::AirJump() {
    Jump(airJumpStrength);
    SpawnEffect(Spawnables::instance->doubleJumpFX, groundPosition->Position());
    PlayerItems::instance->OnAirJump();
    doubleJumped = true;
    --doubleJumpCount;
}

void Player::Glide(bool jumpHeld) {
    // The glide is open only to a player who is falling and has no air jumps left.
    const bool isSpent = rb->velocity.y < 0 && doubleJumpCount <= 0;
    if (character->maskName != MaskNames::jellyfish) {
        if (isGrounded) jellyFishCurrent->SetActive(false);
    } else if (isSpent || isGrounded) {
        const bool gliding = jumpHeld && !isGrounded;
        // Restores the full weight before the glide reduces it. Otherwise the factor would pile up
        // with each frame: 0.25, then 0.0625. It also ends the glide on landing or when the button
        // is let go.
        UpdateGravity();
        jellyFishCurrent->SetActive(gliding);
        if (!gliding) return;
        rb->gravityScale *= glideGravity;
        jellyFishCurrent->SetRotation(flipped ? 90 : -90);
    }
}
