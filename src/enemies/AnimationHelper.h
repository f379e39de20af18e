#pragma once

#include "engine/scene/Component.h"

class Bullet;
class Collider;
class DamageDealer;
class Enemy;
class Template;
struct Sound;

/// Odd jobs for the clips of enemies, bullets and cut scenes to call. One that lacks its part does nothing.
class AnimationHelper final : public Component {
public:
    Ref<Bullet> bullet;
    Ref<DamageDealer> damageDealer;
    Ref<Collider> collider2d;
    Ref<SceneObject> objectToEnable;
    Ref<SceneObject> referencePointToSpawn;
    Vec2 randomRotateZ;  // it appears turned by an angle between these two

    const Template* Explosion = nullptr;
    const Template* flesh = nullptr;
    float explosionTimer = 0.15f;
    float explosionRange = 1;

    Ref<SceneObject> shakableObject;  // also the centre of the explosions
    float shakeDelay = 0.05f;
    float customCameraShakeTime = 0;

    static void Describe(Schema<AnimationHelper>& schema);

    // Its own object

    void Die();
    void DieBullet();
    void Deactivate() { Object().SetActive(false); }
    void ReturnToPool();
    void EnableMyObject();
    void EnableCollisionBullet(int value);
    void EnableCollider(int value);
    void JumpToPlayer() { JumpToTarget(); }
    void JumpToTarget();
    void TeleportToRandomStagePoint(float range);

    // The enemy on its object

    /// The next `CreateParticlePackCopy` follows it.
    void SetPositionCopy(Ref<SceneObject> leader) { nextPositionCopy = leader; }
    void CreateParticlePackCopy(Ref<SceneObject> pack);
    void EnableOnGroundSpawn(const Template& source);
    void HealSelf(float fraction);
    void SpawnEnemyInstant(const Template& source);
    /// Only marks a moment in a clip; `Enemy::CallDeath` is what ends the enemy.
    void CallEnemyDeath() {}

    // Spectacle

    void Shake(float power);
    void ShakeCamera(float power);
    void SetCustomCameraShakeTime(float seconds) { customCameraShakeTime = seconds; }
    void SetCameraToMe();
    void ResetCamera();
    void StartShake(float magnitude);
    void StopShake();
    void StartExploding();
    void StartRedFog();
    void PlaySound(const Sound& clip);

private:
    void OnEnable() override;
    void OnDisable() override;

    Sequence ShakeSequence(float magnitude);
    void Explode();

    Ref<Enemy> enemy;
    Ref<SceneObject> nextPositionCopy;
    Ref<SceneObject> originalFollow;  // whom the camera followed before
    Vec2 originalPosition;            // where `shakableObject` rests
    SequenceHandle shakeSequence;
};
