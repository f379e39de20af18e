#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "weapons/damage/BossLimiter.h"

class Enemy;
class HitFlash;
class Player;

/// The only way by which damage reaches the health of an enemy or of the player.
class HitReceiver final : public Component {
public:
    // Whose it is
    Ref<Player> playerComponent;
    Ref<Enemy> enemyComponent;
    bool getEnemyFromRoot = false;  // the enemy on or above its object

    Ref<Enemy> bossEnemy;  // also loses a share of what this enemy does
    float bossEnemyDamageReducerPercentage = 0.15f;
    BossLimiter limiter;  // acts only for a boss

    Ref<HitFlash> hitFlash;
    std::vector<Ref<HitReceiver>> connectedHitFlash;  // these flash with it

    bool invincible = false;  // the player, for a moment after each hit
    bool marked = false;      // hunted, and so hurt more

    static void Describe(Schema<HitReceiver>& schema);

    void ApplyHit(float damage, bool isCrit);
    /// False once it is back in the pool, or its enemy is dead.
    bool IsAlive() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { tick.Cancel(); }

    void Tick();
    bool IsShielded() const;
    void Flash() const;
    void HurtPlayer(float damage, bool isCrit);
    void EndInvincibility() { invincible = false; }
    void HurtEnemy(float damage, bool isCrit);

    Subscription tick;
};
