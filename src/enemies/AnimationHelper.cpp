/*
 * Carries out small actions that animation clips ask for: removing or moving the object, switching
 * its parts, spawning, shaking and steering the camera. Most actions stand alone, but some leave
 * state for a later one. A leader set for a particle pack waits for the next copy, the camera's
 * former target waits for `ResetCamera`, and the resting place of a shaken object waits for
 * `StopShake`. Enabling looks up the enemy afresh and drops an unused leader, and disabling gives
 * the camera back.
 */
#include "enemies/AnimationHelper.h"

#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/behaviours/Placement.h"
#include "core/presentation/SimpleGlobalColor.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTeleporter.h"
#include "engine/audio/Sound.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "player/allies/Decoy.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/projectiles/Bullet.h"

namespace {

constexpr float briefShake = 0.25f;  // seconds
constexpr float redFogSeconds = 6;

// The axes are drawn separately, so a point can lie in a corner, up to about 1.41 from the centre.
Vec2 InsideUnitSquare() {
    return {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
}

}  // namespace

void AnimationHelper::Describe(Schema<AnimationHelper>& schema) {
    schema.Field("bullet", &AnimationHelper::bullet);
    schema.Field("damageDealer", &AnimationHelper::damageDealer);
    schema.Field("collider2d", &AnimationHelper::collider2d);
    schema.Field("objectToEnable", &AnimationHelper::objectToEnable);
    schema.Field("referencePointToSpawn", &AnimationHelper::referencePointToSpawn);
    schema.Field("randomRotateZ", &AnimationHelper::randomRotateZ);
    schema.Field("Explosion", &AnimationHelper::Explosion);
    schema.Field("flesh", &AnimationHelper::flesh);
    schema.Field("explosionTimer", &AnimationHelper::explosionTimer);
    schema.Field("explosionRange", &AnimationHelper::explosionRange);
    schema.Field("shakableObject", &AnimationHelper::shakableObject);
    schema.Field("shakeDelay", &AnimationHelper::shakeDelay);
    schema.Field("customCameraShakeTime", &AnimationHelper::customCameraShakeTime);

    schema.Method("Die", &AnimationHelper::Die);
    schema.Method("DieBullet", &AnimationHelper::DieBullet);
    schema.Method("Deactivate", &AnimationHelper::Deactivate);
    schema.Method("ReturnToPool", &AnimationHelper::ReturnToPool);
    schema.Method("EnableMyObject", &AnimationHelper::EnableMyObject);
    schema.Method("EnableCollisionBullet", &AnimationHelper::EnableCollisionBullet);
    schema.Method("EnableCollider", &AnimationHelper::EnableCollider);
    schema.Method("JumpToPlayer", &AnimationHelper::JumpToPlayer);
    schema.Method("JumpToTarget", &AnimationHelper::JumpToTarget);
    schema.Method("TeleportToRandomStagePoint", &AnimationHelper::TeleportToRandomStagePoint);

    schema.Method("SetPositionCopy", &AnimationHelper::SetPositionCopy);
    schema.Method("CreateParticlePackCopy", &AnimationHelper::CreateParticlePackCopy);
    schema.Method("EnableOnGroundSpawn", &AnimationHelper::EnableOnGroundSpawn);
    schema.Method("HealSelf", &AnimationHelper::HealSelf);
    schema.Method("SpawnEnemyInstant", &AnimationHelper::SpawnEnemyInstant);
    schema.Method("CallEnemyDeath", &AnimationHelper::CallEnemyDeath);

    schema.Method("Shake", &AnimationHelper::Shake);
    schema.Method("ShakeCamera", &AnimationHelper::ShakeCamera);
    schema.Method("SetCustomCameraShakeTime", &AnimationHelper::SetCustomCameraShakeTime);
    schema.Method("SetCameraToMe", &AnimationHelper::SetCameraToMe);
    schema.Method("ResetCamera", &AnimationHelper::ResetCamera);
    schema.Method("StartShake", &AnimationHelper::StartShake);
    schema.Method("StopShake", &AnimationHelper::StopShake);
    schema.Method("StartExploding", &AnimationHelper::StartExploding);
    schema.Method("StartRedFog", &AnimationHelper::StartRedFog);
    schema.Method("PlaySound", &AnimationHelper::PlaySound);
}

void AnimationHelper::OnEnable() {
    enemy = Get<Enemy>();
    // An object can be enabled more than once, and a leader left from its earlier use must not
    // catch the first pack of this one.
    nextPositionCopy = nullptr;
    // A range of (0, 0) means no random turn and leaves the rotation alone, while (-30, 30) picks
    // an angle between the two.
    if (randomRotateZ != Vec2{}) Object().SetRotation(Random::Range(randomRotateZ.x, randomRotateZ.y));
}

void AnimationHelper::OnDisable() {
    // Otherwise the camera would go on following an object that is switched off. It does nothing
    // when this object has not taken the camera.
    ResetCamera();
}

void AnimationHelper::Die() {
    Destroy(Object());
}

void AnimationHelper::DieBullet() {
    if (!bullet) return;
    // Must come before the destruction, while the bullet is still there to spawn from.
    bullet->SpawnOnDeath();
    Destroy(bullet->Object());
}

// The leading `::` in the body reaches the free function, which the member of the same name would
// otherwise hide.
void AnimationHelper::ReturnToPool() {
    ::ReturnToPool(Object());
}

void AnimationHelper::EnableMyObject() {
    if (objectToEnable) objectToEnable->SetActive(true);
}

void AnimationHelper::EnableCollisionBullet(int value) {
    // Clips hand over a number instead of a bool: 1 or more switches on, 0 or less switches off.
    if (damageDealer) damageDealer->canCollide = value > 0;
}

void AnimationHelper::EnableCollider(int value) {
    if (collider2d) collider2d->SetEnabled(value > 0);
}

// `JumpToPlayer` comes here too, so both land on whatever `Decoy::OrPlayer` picks. Its result is
// used unchecked, so there must be one when a clip calls this.
void AnimationHelper::JumpToTarget() {
    Object().SetPosition(Decoy::OrPlayer()->Position());
}

// Gathers the stage points anew at each call and lands within `range` of a random one; a range of
// 0 lands right on it. A stage without points leaves the object where it is.
void AnimationHelper::TeleportToRandomStagePoint(float range) {
    std::vector<Vec2> points;
    for (const EnemyTPPoint& point : FindAll<EnemyTPPoint>()) points.push_back(point.Position());
    if (points.empty()) return;
    const Vec2 point = Random::Pick(points);
    Object().SetPosition(point + Random::InsideUnitCircle() * range);
}

void AnimationHelper::CreateParticlePackCopy(Ref<SceneObject> pack) {
    if (!pack) return;
    SceneObject& copy = Instantiate(*pack, pack->Position(), pack->Rotation());
    // The pack in the scene may be kept inactive as a pattern, and the copy has to be shown
    // regardless.
    copy.SetActive(true);
    // The copy hits with this enemy's damage. Without an enemy on the object it keeps the figure
    // it was copied with.
    if (auto* dealer = copy.Get<DamageDealer>(); dealer && enemy) dealer->SetDamage(enemy->damageFlat);
    // The exchange uses the leader up, so one `SetPositionCopy` serves one copy. A call with a
    // null pack returns earlier and leaves the leader waiting.
    if (nextPositionCopy) copy.Add<CopyPosition>().target = std::exchange(nextPositionCopy, nullptr);
}

void AnimationHelper::EnableOnGroundSpawn(const Template& source) {
    // Only the address is kept, so the template must outlive the enemy's use of it.
    if (enemy) enemy->onGroundSpawn = &source;
}

void AnimationHelper::HealSelf(float fraction) {
    if (enemy) enemy->HealBy(fraction);
}

void AnimationHelper::SpawnEnemyInstant(const Template& source) {
    if (!referencePointToSpawn) return;
    Enemy* minion = Enemy::Summon(source, referencePointToSpawn->Position());
    if (minion) minion->dontContribuiteAtWaveIncrease = true;
}

void AnimationHelper::Shake(float power) {
    GameManager::instance->ShakeCamera(power, power, briefShake);
}

// The duration starts at 0, so a clip sets it with `SetCustomCameraShakeTime` first unless the
// field was authored.
void AnimationHelper::ShakeCamera(float power) {
    GameManager::instance->ShakeCamera(power, power, customCameraShakeTime);
}

void AnimationHelper::SetCameraToMe() {
    CameraRig& camera = *GameManager::instance->virtualCamera;
    // Without this test, a second call would save this object as the former target, and
    // `ResetCamera` could no longer give the camera back.
    if (camera.target.Get() != &Object()) originalFollow = std::exchange(camera.target, &Object());
}

void AnimationHelper::ResetCamera() {
    if (!originalFollow || !GameManager::instance || !GameManager::instance->virtualCamera) return;
    GameManager::instance->virtualCamera->target = std::exchange(originalFollow, nullptr);
}

void AnimationHelper::StartShake(float magnitude) {
    if (!shakableObject) return;
    // Puts the object back at rest before its position is read. Otherwise a restart would take a
    // jolted place for the resting one, and the object would drift with each restart.
    StopShake();
    originalPosition = shakableObject->LocalPosition();
    shakeSequence = Start(ShakeSequence(magnitude));
}

Sequence AnimationHelper::ShakeSequence(float magnitude) {
    while (true) {
        // Each jolt starts from the resting place, not from the last jolt, so the object does not
        // wander: a magnitude of 0.2 keeps it within 0.2 on each axis. The loop has no end of its
        // own; `StopShake` ends it.
        shakableObject->SetLocalPosition(originalPosition + InsideUnitSquare() * magnitude);
        co_await Seconds(shakeDelay);
    }
}

void AnimationHelper::StopShake() {
    // When no shake has run, originalPosition holds no resting place, and writing it would move
    // the object.
    if (!shakeSequence.IsRunning()) return;
    shakeSequence.Stop();
    shakableObject->SetLocalPosition(originalPosition);
}

void AnimationHelper::StartExploding() {
    // The direct call makes the first burst at once, without waiting for the timer.
    Explode();
    CallEvery(explosionTimer, explosionTimer, &AnimationHelper::Explode);
}

void AnimationHelper::Explode() {
    const Vec2 centre = shakableObject ? shakableObject->Position() : Position();
    // One spot is drawn for both effects, so the flesh flies from where the explosion is.
    const Vec2 spot = centre + InsideUnitSquare() * explosionRange;
    SpawnEffect(Explosion, spot);
    SpawnEffect(flesh, spot);
}

void AnimationHelper::StartRedFog() {
    SimpleGlobalColor::Tween(&SimpleGlobalColor::redFog, redFogSeconds);
}

void AnimationHelper::PlaySound(const Sound& clip) {
    PlaySfx(&clip);
}
