#pragma once

#include "core/Poolable.h"

class Bullet;
class Template;

/// Fires a pattern of bullets: a fan, a ring, a spiral or an aimed burst. The first volley is at least a
/// frame away, so whoever spawns one has time to fill it in.
class BulletSpawner final : public Poolable {
public:
    std::vector<const Template*> bulletTemplates;  // used in turn
    bool useCustomSpawn = false;                   // it fires only on `CustomShoot`
    bool destroyAfterEndedSpawns = false;

    // What each bullet is given
    bool isEnemy = false;
    float damage = 0;
    float speed = 0;
    float speedError = 0;
    float speedDecay = 0;
    float maxSlowDownAndRestart = 0;
    float restartSpeed = 0;
    float restartSpeedDecay = 0;
    float lifeTime = 2;
    Ref<SceneObject> createdBy;

    // Aim, in degrees from the target or, without one, from the way the spawner faces
    bool lookAtPlayer = false;
    bool findeNearestEnemy = false;
    LifeRef<SceneObject> infatuetedTarget;  // takes the player's place
    float aimSpread = 0;                    // either way, at random
    float startingAngle = 0;
    float addAngle = 0;  // after every bullet, from one volley into the next

    // Rhythm
    int bulletsToShoot = 1;  // in a volley
    int repeatShot = 0;      // volleys after the first
    float repeatTimer = 0;
    float firstSpawnWaitTimer = 0;

    static void Describe(Schema<BulletSpawner>& schema);

    /// Fires the pattern, alongside any that is still running.
    void CustomShoot();
    void OnObjectSpawn() override;

private:
    void OnFirstFrame() override;
    void OnDisable() override;

    Sequence FirePattern();
    void FireVolley();
    float AimAngle() const;
    void Fill(Bullet& bullet) const;

    float currentAngle = 0;
    size_t currentBulletSpawn = 0;
    bool hasBegun = false;
    SequenceHandle spawnSequence;
};
