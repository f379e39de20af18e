/*
 * Tells the content schema which names of an enemy can be set or called from data, and checks that
 * an enemy object fits its records. Describe registers the fields, then the methods, then
 * CheckRecords as the check. The check follows the enemy's reference, and that record's second
 * phase if it has one, and reports what the object lacks to play their clips or to stand on the
 * ground. The strings are the names that content uses, so renaming one breaks the data that
 * mentions it.
 */
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"

namespace {

// Required marks what other code uses without a test: reference, graphic and spawnPoint. The other
// pointers may stay empty.
void DescribeFields(Schema<Enemy>& schema) {
    schema.Field("reference", &Enemy::reference).Required();
    schema.Field("donGetPooledDestroy", &Enemy::donGetPooledDestroy);
    schema.Field("cantMove", &Enemy::cantMove);

    schema.Field("graphic", &Enemy::graphic).Required();
    schema.Field("spawnPoint", &Enemy::spawnPoint).Required();
    schema.Field("groundCheckerPos", &Enemy::groundCheckerPos);
    // If this list has entries, CheckGrounded probes only them and ignores groundCheckerPos.
    schema.Field("groundCheckerPoss", &Enemy::groundCheckerPoss);
    schema.Field("groundLayer", &Enemy::groundLayer);
    schema.Field("obj_ToActivate_whileSpeaking", &Enemy::obj_ToActivate_whileSpeaking);
    schema.Field("kingCrown", &Enemy::kingCrown);
    schema.Field("destinationObj", &Enemy::destinationObj);

    schema.Field("canFlip", &Enemy::canFlip);
    schema.Field("useSpriteFlip", &Enemy::useSpriteFlip);
    schema.Field("rotateTowardsPoint", &Enemy::rotateTowardsPoint);

    schema.Field("useSerpentineMovement", &Enemy::useSerpentineMovement);
    schema.Field("parentofSerpentine", &Enemy::parentofSerpentine);
    schema.Field("pointToFollow", &Enemy::pointToFollow);
    schema.Field("followSpeed", &Enemy::followSpeed);
    schema.Field("useWave", &Enemy::useWave);
    schema.Field("waveAmplitude", &Enemy::waveAmplitude);
    schema.Field("waveFrequency", &Enemy::waveFrequency);
    schema.Field("waveDirection", &Enemy::waveDirection);
    schema.Field("rotateToFollow", &Enemy::rotateToFollow);
    schema.Field("rotationSpeed", &Enemy::rotationSpeed);

    schema.Field("alsoSpawnThis", &Enemy::alsoSpawnThis);
    // Works together with the number below: without an enemy to spawn, RunDeathHooks spawns none.
    schema.Field("onDeathSpawnEnemy", &Enemy::onDeathSpawnEnemy);
    schema.Field("onDeathSpawnEnemiesNumber", &Enemy::onDeathSpawnEnemiesNumber);
    schema.Field("onRepeatEvent", &Enemy::onRepeatEvent);
    schema.Field("repeatInterval", &Enemy::repeatInterval);
}

// Makes methods callable by name. The checks on EnemySO look for "EndAttack", "PelletSpawn" and
// "CallDeath" by these same strings, so change them in both places.
void DescribeActions(Schema<Enemy>& schema) {
    schema.Method("EndAttack", &Enemy::EndAttack);
    schema.Method("CallDeath", &Enemy::CallDeath);
    schema.Method("IsTargettable", &Enemy::IsTargettable);
    schema.Method("EnableGravity", &Enemy::EnableGravity);
    schema.Method("CheckGrounded", &Enemy::CheckGrounded);
    schema.Method("StartRepeatingEvent", &Enemy::StartRepeatingEvent);
    schema.Method("StopRepeatingEvent", &Enemy::StopRepeatingEvent);

    schema.Method("PelletSpawn", &Enemy::PelletSpawn);
    schema.Method("Spawn", &Enemy::Spawn);
    schema.Method("SimpleInstantiate", &Enemy::SimpleInstantiate);
    schema.Method("SetCopySpawnPointPosition", &Enemy::SetCopySpawnPointPosition);
    schema.Method("SpawnCopySelfRotation", &Enemy::SpawnCopySelfRotation);
    schema.Method("TryParry", &Enemy::TryParry);
    schema.Method("OnParrySuccesful", &Enemy::OnParrySuccesful);

    schema.Method("SetDashCustomDuration", &Enemy::SetDashCustomDuration);
    schema.Method("DashToPlayer", &Enemy::DashToPlayer);
    schema.Method("DashX", &Enemy::DashX);
    schema.Method("DashY", &Enemy::DashY);
    schema.Method("AddForceDashY", &Enemy::AddForceDashY);
    schema.Method("SmoothDashX", &Enemy::SmoothDashX);
    schema.Method("SmoothDashY", &Enemy::SmoothDashY);
    schema.Method("DashJump", &Enemy::DashJump);
    schema.Method("StopDash", &Enemy::StopDash);
    schema.Method("RotateToPlayer", &Enemy::RotateToPlayer);
    schema.Method("ResetRotation", &Enemy::ResetRotation);
    schema.Method("TeleportToPlayer", &Enemy::TeleportToPlayer);
    schema.Method("CustomTeleport", &Enemy::CustomTeleport);

    schema.Method("TryHeal", &Enemy::TryHeal);
    schema.Method("TryBuff", &Enemy::TryBuff);
    schema.Method("HowManyEnemiesToSpawn", &Enemy::HowManyEnemiesToSpawn);
    schema.Method("SpawnEnemy", &Enemy::SpawnEnemy);
    schema.Method("ForceSpawnEnemies", &Enemy::ForceSpawnEnemies);
    schema.Method("KillAllCreatedEnemies", &Enemy::KillAllCreatedEnemies);
}

// Tests one enemy object against one record. PlayAnimationOnce uses the Animator unchecked and so
// leans on this test.
void CheckFit(const Enemy& enemy, const EnemySO& kind, Problems& problems) {
    const Animator* animator = enemy.Get<Animator>();
    for (const Clip* clip : kind.AllClips()) {
        // Returns at the first clip, so a missing Animator is reported once and not for each clip.
        if (!animator) return problems.Add("needs an Animator for the clips of " + kind.name);
        animator->CheckClip(clip, problems);
    }
    // The rest concerns ground enemies only; a flying one needs neither a Body nor a probe.
    if (!kind.useGravity) return;
    problems.Unless(enemy.Get<Body>(), "needs a Body, because " + kind.name + " uses gravity");
    // Either form of probe will do. With none, CheckGrounded would never find ground and the enemy
    // would stay in the falling state.
    problems.Unless(enemy.groundCheckerPos || !enemy.groundCheckerPoss.empty(),
                    "needs a ground probe, because " + kind.name + " uses gravity");
}

// An enemy without a reference has nothing to compare; the field itself is marked Required.
void CheckRecords(const Enemy& enemy, Problems& problems) {
    if (!enemy.reference) return;
    CheckFit(enemy, *enemy.reference, problems);
    // The same object has to fit both records. Only one step is followed, not a second phase named
    // by the second record.
    if (const EnemySO* second = enemy.reference->secondPhaseReference) CheckFit(enemy, *second, problems);
}

}  // namespace

// CheckRecords is only handed over here, for the schema to call.
void Enemy::Describe(Schema<Enemy>& schema) {
    DescribeFields(schema);
    DescribeActions(schema);
    schema.Check(CheckRecords);
}
