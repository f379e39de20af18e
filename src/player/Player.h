#pragma once

#include "engine/scene/EventList.h"

class Animator;
class Body;
class DamageDealer;
class HitReceiver;
class SpriteRenderer;
class Template;
struct PlayerSO;

/// The player character: its body and controls, its health, and its experience.
class Player final : public Component {
public:
    static inline Ref<Player> instance;

    const PlayerSO* character = nullptr;  // the mask worn

    // Parts of the body

    Ref<SceneObject> graphic;  // all that shows of it; while this is hidden the player is held in place
    Ref<SpriteRenderer> mask;
    Ref<SpriteRenderer> tail;
    Ref<Animator> anim;
    Ref<SceneObject> groundPosition;  // the feet
    Ref<SceneObject> jellyFishCurrent;
    Ref<DamageDealer> cowDashDamageDealer;
    Ref<DamageDealer> wolfDashDealer;
    const Template* walkingParticles = nullptr;
    EventList onJump;
    EventList onLand;
    Ref<Body> rb;

    // Movement

    LayerMask groundLayer;
    LayerMask enemyLayer;
    int maxJumps = 1;         // air jumps between landings, before items
    int doubleJumpCount = 0;  // air jumps left
    bool doubleJumped = false;
    bool isGrounded = false;
    bool flipped = false;  // facing left
    bool isHareCrush = false;
    Vec2 lastSavedPosition;  // where it is held
    Vec2 externalForce;      // a velocity added for one frame

    // The on-screen buttons

    float buttonDirection = 0;
    bool jumpDown = false;
    bool abilityDown = false;

    // Holds

    bool stopAllMovement = false;  // no steering and no jumping; gravity still acts
    bool talking = false;
    bool dashing = false;  // something else is setting the velocity

    // Health

    float hp = 4;
    float hpMax = 4;
    bool isDead = false;
    bool invisible = false;  // enemies ignore it
    bool untouchable = false;
    bool plagued = false;
    bool isHitBlinking = false;
    bool phoenixUsed = false;
    bool gemsLowLifeUsed = false;  // once a wave

    // Ammunition

    int energy = 48;  // shots left in the magazine
    int energyMax = 128;
    int pickedUpBullets = 0;  // found, and not yet spent on an upgrade

    // Experience

    int level = 1;
    int exp = 0;
    int expMax = 30;
    int expToLevelUp = 1;  // what the experience bar counts up to
    int leveledUpCount = 0;
    int gems = 0;

    static void Describe(Schema<Player>& schema);

    /// Puts it there at once, also while it is held.
    void PlaceAt(Vec2 position, Vec2 velocity = {});
    /// Makes the body as heavy as the run's stats say.
    void UpdateGravity();
    void RandomFootSteps();
    /// Alive, and held by neither `stopAllMovement` nor a dialogue.
    bool IsInControl() const;
    float FacingSign() const { return flipped ? -1.0f : 1.0f; }
    float JumpSpeed() const;

    /// Spends a charge, if there is one, on the ability of the mask worn.
    void UseSkill();

    /// Takes the run's base stats, full health and a full magazine from the mask worn.
    void ApplyStats();
    /// Grants the clots and the experience of a gem worth `value`.
    void AddGems(int value);

    /// Heals, or hurts when `value` is negative and the hit is not dodged. Death waits for the next frame.
    void ChangeHP(float value, bool comeFromRegen = false);
    void Die();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // Player.cpp
    void StopMovementWhileTalking();
    void Bullets();
    void Animation();
    void Fx();
    void ShowAchievements() const;

    // PlayerMovement.cpp
    void Movement();
    float Direction() const;
    static float HeldDirection();
    void CountMovingTime() const;
    HitReceiver* VictimUnderfoot() const;
    void Stomp(HitReceiver& victim);
    void DealStompDamage(HitReceiver& victim);
    void EndStompCooldown() { stompCooldown = false; }
    void EndHareCrush();
    void Land();
    void Face(float direction);
    void HoldWhileRestarting();

    // PlayerJumping.cpp
    void CountDownJumpGuard();
    void Inputs();
    void RefillJumps();
    void Jump(float strength);
    void GroundJump();
    void AirJump();
    void Glide(bool jumpHeld);
    int AirJumps() const;

    // abilities/PlayerAbilities.cpp
    void AbilityInput();

    // PlayerLevels.cpp
    void LevelUp();
    void LevelupStats();

    // PlayerHealth.cpp
    bool RollDodge() const;
    void Dodge(float damage);
    void TakeDamage(float damage);
    void Heal(float amount);
    void Life();
    void Regenerate();
    bool CheatDeath();
    bool TryPerfectedSerum();
    bool TryPhoenixPact();
    bool TryCatResurrection();
    void ReviveAtHalfHealth(const Template* effect);
    void ShowResurrection(const Template* effect) const;
    void OfferLastGems();

    Ref<HitReceiver> myHit;
    Ref<SpriteRenderer> graphicRenderer;
    float originalGravity = 1;
    float jumpCooldownTimer = 0;  // seconds until the next jump may start
    float regenTimer = 0;         // seconds until regeneration resumes
    double lastWalkParticleTime = 0;
    bool previousJumpDown = false;
    bool pressedAbility = false;
    bool hasLanded = false;
    bool stompCooldown = false;
    bool recheckGravity = false;
};
