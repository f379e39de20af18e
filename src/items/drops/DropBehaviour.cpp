/*
 * Handles a pooled pickup that is either a bullet or a heart, as its two flags tell. FloatingDrop
 * supplies the floating and calls Touch when the player meets it, which applies the effects and
 * returns the object to the pool. A heart can instead leave through CondorAbility, which spends it
 * as a shot at an enemy. Most effects are scaled by the shared Stats.
 */
#include "items/drops/DropBehaviour.h"

#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/run/WaveHandler.h"
#include "core/unlocks/AchievementHandler.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "player/Player.h"
#include "weapons/projectiles/Bullet.h"

namespace {

constexpr int heartsForCondor = 20;
constexpr float liveMeatGrowth = 2;
constexpr float heartHealing = 4;
constexpr float heartShotDamage = 8;

void CountHeart(Stats& stats) {
    // Counts before comparing, so the 20th heart is the first to make the unlock call, and later
    // ones make it again.
    if (++stats.pickedupHearts < heartsForCondor) return;
    AchievementHandler::instance->CallAchievemetnUnlock(AchievementHandler::instance->condor);
}

void EatHeart(Player& player, const Stats& stats) {
    // Growth needs full health before the heart is eaten and comes ahead of the healing. liveMeat
    // only switches it on: several copies still add 2.
    if (player.hp >= player.hpMax && stats.liveMeat > 0) player.hpMax += liveMeatGrowth;
    // A negative directBandage counts as zero and cannot reduce the healing. With lifeAddHearts at
    // 1 and directBandage at 2, a heart gives 4 + 1 + 2 = 7.
    const float healing = heartHealing + stats.lifeAddHearts + std::max(stats.directBandage, 0.0f);
    // ultraRegen cancels the healing but not the growth of hpMax above.
    player.ChangeHP(stats.ultraRegen > 0 ? 0 : healing);
}

void ConvertToGems(Stats& stats) {
    // A fractional count rounds up: 1.5 gives two rolls, for copies 0 and 1. Zero or less gives
    // none.
    for (float copy = 0; copy < stats.dropConversion; ++copy) stats.gems += Random::Range(1, 3);
}

// Skips references that no longer hold an enemy, so the result can be null even for a list that
// isn't empty. Equal distances keep the earlier entry.
const Enemy* NearestOfWave(Vec2 place) {
    const Enemy* nearest = nullptr;
    for (const Ref<Enemy>& enemy : WaveHandler::instance->enemies) {
        if (!enemy) continue;
        if (!nearest || Distance(enemy->Position(), place) < Distance(nearest->Position(), place))
            nearest = enemy.Get();
    }
    return nearest;
}

}  // namespace

void DropBehaviour::Describe(Schema<DropBehaviour>& schema) {
    schema.Include<FloatingDrop>();
    schema.Field("isBullet", &DropBehaviour::isBullet);
    schema.Field("isHeart", &DropBehaviour::isHeart);
    schema.Field("anim", &DropBehaviour::anim).Required();
    schema.Field("bullet", &DropBehaviour::bullet).Required();
    schema.Field("heart", &DropBehaviour::heart).Required();
    schema.Field("bulletSound", &DropBehaviour::bulletSound);
}

DropBehaviour& DropBehaviour::SpawnHeart(Vec2 origin) {
    const Vec2 place = Scatter(origin, Random::InsideUnitCircle());
    DropBehaviour& drop = *SpawnPooled(*Spawnables::instance->drop, place).Get<DropBehaviour>();
    // Both flags are set because a pooled object may have been a bullet in its last use.
    drop.isBullet = false;
    drop.isHeart = true;
    drop.anim->Play(*drop.heart);  // it must not show as a bullet for its first frame
    return drop;
}

void DropBehaviour::OnFrame() {
    FloatingDrop::OnFrame();
    // The bullet's clip wins if both flags are set, whereas Touch would then apply both effects.
    anim->Play(isBullet ? *bullet : *heart);
}

void DropBehaviour::Touch(Player& player) {
    if (isBullet) CollectBullet(player);
    if (isHeart) {
        Stats& stats = *Stats::instance;
        CountHeart(stats);
        EatHeart(player, stats);
        ConvertToGems(stats);
        ReleaseHeartWeapons();
        PlaySfx(PlaySoundGlobal::instance->healSound);
    }
    ReturnToPool(Object());
}

void DropBehaviour::CollectBullet(Player& player) const {
    ++player.pickedUpBullets;
    PlaySfx(bulletSound);
}

void DropBehaviour::ReleaseHeartWeapons() const {
    const Stats& stats = *Stats::instance;
    const Spawnables& shared = *Spawnables::instance;
    for (int i = 0; i < stats.missileHeart; ++i)
        SpawnPooled(*shared.heartMissile, Position(), Random::Range(0.0f, 360.0f));
    for (int i = 0; i < stats.surgicalBroadcast; ++i)
        SpawnEffectOrPooled(*shared.surgicalBroadcast, Position());
}

void DropBehaviour::CondorAbility() {
    if (WaveHandler::instance->enemies.empty()) return Log::Info("CondorAbility: Nessun nemico presente.");
    const Enemy* target = NearestOfWave(Position());
    // Without a target the heart stays where it is and can still be picked up.
    if (!target) return Log::Info("CondorAbility: Nessun nemico valido trovato.");
    SceneObject& shot =
        *GameManager::SpawnWithRotation(*Spawnables::instance->heartBullet, Position(), target);
    // Overrides the shot's damage per heart: with lifeAddHearts at 2 it deals 8 + 2 = 10.
    shot.Get<Bullet>()->SetDamage(heartShotDamage + Stats::instance->lifeAddHearts);
    ReturnToPool(Object());
}
