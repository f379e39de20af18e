/*
 * Carries out what an enemy's clips ask for: shots, effects, dashes, turns and teleports. Spawned
 * objects come through `FromItsPool`, and `Arm` then gives them their damage, creator and side.
 * Dashes all go through `knockback`. Some calls only set an option, such as
 * `SetCopySpawnPointPosition` or `SetDashCustomDuration`; the next action that reads it also
 * resets it, so a clip has to set the option before that action.
 */
#include "core/DynamicParticlePool.h"
#include "core/PooledParticle.h"
#include "core/Spawn.h"
#include "core/behaviours/Placement.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTeleporter.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "player/Player.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/damage/Knockback.h"
#include "weapons/projectiles/Bullet.h"
#include "weapons/projectiles/BulletSpawner.h"

namespace {

constexpr Vec2 up{0, 1};
// (1, 5) divided by its length, the root of 26, so that `power` alone decides how strong a jump
// is.
constexpr Vec2 leap{0.19611615f, 0.9805807f};  // five up for one forwards

SceneObject& FromItsPool(const Template& source, Vec2 position, float rotation = 0) {
    // Not through `SpawnEffect`, which may skip an effect in a busy frame.
    if (source.Get<PooledParticle>())
        return DynamicParticlePool::Instance->GetParticle(source, position, rotation);
    return SpawnPooled(source, position, rotation);
}

}  // namespace

void Enemy::PelletSpawn() {
    // A second phase without packs of its own goes on using the ordinary ones.
    const bool useSecond = inSecondPhase && !reference->pelletPack_secondPhase.empty();
    const auto& packs = useSecond ? reference->pelletPack_secondPhase : reference->pelletPack;
    if (packs.empty()) return;
    const SceneObject& pack = FromItsPool(*Random::Pick(packs), spawnPoint->Position());
    const float damage = ScaledDamage();

    if (auto* dealer = pack.Get<DamageDealer>()) {
        Arm(*dealer, damage);
        // Pellets of a charmed enemy fight on the player's side.
        dealer->isEnemy = !isInfatuated;
    }
    if (auto* bullet = pack.Get<Bullet>()) bullet->SetDamage(damage);
    // The spawner gets whole damage: 7.8 becomes 7 here, while a dealer or bullet on the same pack
    // keeps 7.8.
    if (auto* spawner = pack.Get<BulletSpawner>()) Arm(*spawner, std::trunc(damage));
}

void Enemy::Spawn(const Template& source) {
    // Reading the option clears it, so the spawn after this one is unrotated unless the clip asks
    // again.
    const float rotation = std::exchange(spawnCopySelfRotation, false) ? Object().LocalRotation() : 0;
    SceneObject& spawned = FromItsPool(source, spawnPoint->Position(), rotation);
    damageFlat = ScaledDamage();

    if (auto* dealer = spawned.Get<DamageDealer>()) {
        Arm(*dealer, damageFlat);
        if (isInfatuated) dealer->isEnemy = false;
    }
    if (auto* spawner = spawned.Get<BulletSpawner>()) Arm(*spawner, damageFlat);
    if (auto* follower = spawned.Get<CopyPosition>()) follower->target = nullptr;  // its last life's
    // Must follow the line that clears the old target, or the pin would be undone at once.
    if (std::exchange(copySpawnPointPosition, false)) PinToSpawnPoint(spawned);
}

void Enemy::Arm(DamageDealer& dealer, float damage) {
    dealer.createdBy = &Object();
    dealer.SetDamage(damage);
}

void Enemy::Arm(BulletSpawner& spawner, float damage) {
    spawner.createdBy = &Object();
    spawner.damage = damage;
    // Cleared for an enemy that isn't charmed, so that a reused spawner doesn't keep an earlier
    // target.
    spawner.infatuetedTarget = isInfatuated ? infatuatedTarget.Get() : nullptr;
    spawner.isEnemy = !isInfatuated;
}

void Enemy::SetCopySpawnPointPosition(int mirror) {
    copySpawnPointPosition = true;
    copyDirectionToo = mirror > 0;
}

void Enemy::PinToSpawnPoint(SceneObject& spawned) {
    // A pooled object may still have the follower from an earlier spawn; reusing it avoids adding
    // a second.
    CopyPosition* follower = spawned.Get<CopyPosition>();
    (follower ? *follower : spawned.Add<CopyPosition>()).target = spawnPoint;
    // A negative x scale on the graphic means it is mirrored. Only x is flipped on the spawned
    // object: (2, 1) becomes (-2, 1).
    if (copyDirectionToo && graphic->Object().LocalScale().x < 0) {
        spawned.SetLocalScale(spawned.LocalScale() * Vec2{-1, 1});
    }
}

void Enemy::SimpleInstantiate(const Template& source) {
    SpawnPooled(source, spawnPoint->Position());
}

void Enemy::OnParrySuccesful() {
    // `CanUseSpecialAttack` sets the flag when it finds something to parry. Clearing it here means
    // one parry gives at most one spawn, however often the clip calls.
    if (std::exchange(parrySuccesful, false) && reference->spawnOnParry) Spawn(*reference->spawnOnParry);
}

void Enemy::DashToPlayer(float power) {
    // Returns before `TakeDashDuration`, so a custom duration set for this dash stays in place for
    // the next one.
    if (Player::instance->invisible) return;
    // Normalized, so the distance to the target has no effect on the strength. `TakeDashDuration`
    // puts the duration back to 0.75 s for later dashes.
    knockback->Dash((GetTarget().Position() - Position()).Normalized(), power, TakeDashDuration());
}

void Enemy::DashX(float power) {
    knockback->Dash(Forward(), power, TakeDashDuration());
}

void Enemy::DashY(float power) {
    knockback->Dash(up, power, TakeDashDuration());
}

void Enemy::AddForceDashY(float power) {
    knockback->ApplyDashForce(up, power, TakeDashDuration());
}

void Enemy::SmoothDashX(float power) {
    knockback->DashSmooth(Forward(), power, TakeDashDuration());
}

void Enemy::SmoothDashY(float power) {
    knockback->DashSmooth(up, power, TakeDashDuration());
}

void Enemy::DashJump(float power) {
    // Only x follows the facing: an enemy facing left leaps along about (-0.196, 0.981).
    knockback->DashSmooth({leap.x * Forward().x, leap.y}, power, TakeDashDuration());
}

void Enemy::StopDash() {
    knockback->Stop();
}

void Enemy::RotateToPlayer() {
    Object().SetRotation((GetTarget().Position() - Position()).Angle());
}

void Enemy::TeleportToPlayer() {
    Object().SetPosition(GetTarget().Position());
}

void Enemy::CustomTeleport(float seconds) {
    EnemyTeleporter::instance->CallEnemyTeleport(*this, seconds);
}
