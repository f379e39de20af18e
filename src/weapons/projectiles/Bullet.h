#pragma once

#include "core/Poolable.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class CurrentZone;
class DamageDealer;
class Enemy;
class LaserBeam;
class SpriteRenderer;
class Template;
struct Clip;

/// A projectile of either side. It flies the way its object faces, in fixed steps on the bullet tick.
///
/// A pooled bullet takes two steps a tick, and any other one. Speeds, decays and lifetimes count in the
/// flight time of those steps, so a range is `speed` times `lifetime` either way.
class Bullet final : public Poolable {
public:
    /// What a round of the magazine, or a gun, can give its bullets.
    // clang-format off
    enum class Properties {
        None, AmmoRestore, IncreasedSpeed, IncreasedDamage, IncreasedCrit, IncreasedKnockback, Split, Explode,
        Bouncy, Gravity, Piercing, Signed, Healing, DoubleImpact, Eating, TimeFreezer, Bubble, Copy, GoldDigger,
        Mirrored, Precise, Homing, UltraHoming, Bleed, SoulReaper, Burn, HeartOnHit, Toxic,
    };
    // clang-format on

    // Motion
    float speed = 10;
    float initialSpeed = 0;
    float speedDecay = 1;
    bool useRbSpeed = true;           // without it, the bullet never moves itself
    bool capSpeed = false;            // it stops instead of turning back
    bool affectedBySpeed = false;     // it ends once it has nearly stopped
    float maxSlowDownAndRestart = 0;  // how many more times it sets off again after slowing down
    float restartSpeed = 0;
    float restartSpeedDecay = 0;
    bool useGravity = false;
    float gravityForce = 9.81f;
    bool useWave = false;
    float waveFrequency = 10;
    float waveAmplitude = 0.5f;
    Vec2 velocity;  // of the last step; to steer a bullet, turn its object
    float lifetime = 2;
    float increaseSizeTimerMax = 0;  // above 0, it grows at this interval, and slows as it does
    Ref<CurrentZone> insideCurrent;

    // Turning towards the target at intervals, for enemy bullets
    int customRedirectCount = 0;
    float customRedirectTimerDelayMaxTime = 0.5f;
    float customSpeedOnRedirect = 12;
    float customDecaySpeedOnRedirect = 0;

    // Homing, for the player's bullets
    bool canHome = false;
    float homingStrength = 0;
    float homingTime = 0;  // left

    // Hits
    bool dieOnImpact = true;
    int bouncies = 0;
    int piercingCount = 0;  // above 0, it ends on the last of that many enemies
    bool canPierce = true;  // clear while it passes through an enemy
    bool canExplode = false;
    std::vector<Properties> bulletProperties;
    Ref<DamageDealer> damageDealer;  // its own, if it has one
    Ref<LaserBeam> laser;            // the same; the beam then does the bouncing and the piercing

    // What it leaves behind
    const Template* muzzle = nullptr;
    const Template* spawnOnDeath = nullptr;
    std::vector<const Template*> spawnOnDeathList;
    const Template* meleeEndingAnimation = nullptr;
    std::vector<const Template*> keepSpawning;
    float spawnRadius = 1;
    float spawnTimer = 0;
    int maxSpawn = 0;  // times after the first
    bool destroyAfterSpawning = false;

    // Look
    Ref<SpriteRenderer> graphic;
    const Clip* startingAnimation = nullptr;
    const Clip* randomStartingAnimation = nullptr;  // half of the time
    std::vector<const Clip*> ultraRandomAnimation;  // one of these
    float animRandomRangeSpeed = 0;

    static void Describe(Schema<Bullet>& schema);

    float Damage() const { return damage; }
    /// Sets the damage that its hits start from, in its dealer too.
    void SetDamage(float value);
    /// Damage lost a second, which a bullet with some hands to its dealer.
    void SetDamageFalloff(float perSecond);
    /// Sets it off at this speed, the way it faces.
    void Launch(float newSpeed);
    /// Turns it towards the player or, if it is the player's, towards the nearest enemy in sight.
    void RedirectBullet();
    /// Back to the pool, unless it is in the middle of its first bounce. Harmless to repeat.
    void Die();
    /// Leaves behind what its end would, without ending it.
    void SpawnOnDeath();

    // For its dealer, which hears of every contact first: so the damage is always dealt before the bullet
    // ends, whichever of the two components was authored first.

    /// Once for each enemy hit, after the damage. It may end the bullet.
    void OnHit(Enemy& enemy);
    void Shatter();
    void SpawnHeart() const;
    void Mortar();
    /// Last for each contact that begins: ground bounces the bullet or ends it.
    void Touch(Collider& other);

    void OnObjectSpawn() override { life.stepsPerTick = 2; }

private:
    /// What content does not author, and so the pool does not restore.
    struct Life {
        // Every tick reads these two, so they share a cache line.
        int stepsPerTick = 1;
        double heldUntil = 0;  // game time
        float wavePhase = 0;
        float sinceGrowth = 0;
        int homingPauses = 0;
        bool bouncing = false;
        bool bounced = false;
        bool redirected = false;
        bool spawnOnDeathEnded = false;
        LifeRef<Enemy> nearestEnemy;
        Vec2 lastHit;  // for a laser, far from the bullet itself
        // Moments of game time
        double lastRedirect = 0;
        double nextTargetSearch = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { tick.Cancel(); }
    void OnTriggerBegin(Collider& other) override;

    // Bullet.cpp
    bool IsEnemys() const;
    void StartAnimation();
    Sequence KeepSpawning();

    // BulletFlight.cpp
    void Tick();
    [[nodiscard]] bool Age();
    void End(Vec2 position);
    void Grow();
    Vec2 Steer();
    void RestartIfSlow();
    void Home();
    void FindTarget();
    void Weave();
    void MoveWithoutSkipping(Vec2 from, Vec2 to);
    void RedirectWhenDue();
    void TurnTo(Vec2 direction);

    // BulletHits.cpp
    /// Ends the player's streak of hits, if it is one of the player's shots.
    void CountMiss() const;
    Vec2 PlaceOfHit() const;
    void RestoreAmmo() const;
    void ShedBone() const;
    void Bounce(Vec2 from);
    Sequence RecoverFromBounce();
    Sequence Pierce();

    float damage = 1;
    float damageFalloff = 0;  // a second
    Life life;
    Subscription tick;
};
