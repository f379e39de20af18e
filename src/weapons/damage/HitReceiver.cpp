/*
 * Takes hits for an enemy or the player, turning a damage value into lost health and the feedback
 * that goes with it. ApplyHit is the way in: it drops hits on dead or shielded targets, flashes,
 * raises the damage of marked ones and passes it to the enemy's branch or the player's. The
 * enemy's branch limits damage to bosses, keeps the records and begins death, while the player's
 * opens a short spell of invincibility. OnEnable resets this state for each life and ties a boss's
 * limiter to the game tick until the object is disabled.
 */
#include "weapons/damage/HitReceiver.h"

#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Stats.h"
#include "core/TickSystem.h"
#include "core/presentation/HitFlash.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "interface/SaveKeys.h"
#include "interface/hud/CooldownShow.h"
#include "interface/hud/DamageIndicator.h"
#include "player/Player.h"

namespace {

constexpr float markedFactor = 1.25f;

constexpr float invincibleSeconds = 0.75f;
constexpr float ironWillChance = 0.1f;
constexpr float ironWillFactor = 0.5f;

// The chance is rolled only when the saved setting is exactly 1.
bool RollIronWill() {
    return Preferences::GetInt(SaveKeys::ironwill) == 1 && Random::Value() <= ironWillChance;
}

// Fractions are dropped, so 7.9 is recorded as 7. A hit below 1 adds nothing to the total but
// still counts as a hit.
void RecordDamageDealt(float damage) {
    const int whole = RoundToInt(std::trunc(damage));
    GameManager::IncreasePlayerPref(SaveKeys::totalDamageDealt, whole);
    if (whole > Preferences::GetInt(SaveKeys::maxDamageRecord)) {
        Preferences::SetInt(SaveKeys::maxDamageRecord, whole);
    }
    GameManager::IncreasePlayerPref(SaveKeys::hitsinflicted, 1);
}

// An enemy with a death animation only changes state here; one without dies at once.
void BeginDeath(Enemy& enemy) {
    if (enemy.reference->dieAnimation) {
        enemy.Enter(Enemy::State::Dying);
    } else {
        enemy.Die(true);
    }
}

// The limits affect the display alone: 0.3 is shown as 1, and 250 as 99.
void ShowNumber(float damage, bool isCrit, Vec2 position) {
    constexpr int largestShown = 99;
    const auto kind = isCrit ? DamageIndicator::Kind::Critical : DamageIndicator::Kind::Hit;
    DamageIndicator::Show(kind, std::clamp(RoundToInt(damage), 1, largestShown), position);
}

// One copy heals 5 and two heal 7, at most once per cooldown.
void HealByMachete(Stats& stats) {
    constexpr int baseHealing = 3;
    constexpr int healingPerCopy = 2;
    constexpr float cooldown = 4;
    if (stats.tribalMachete <= 0 || stats.crithealCooldown) return;
    Player::instance->ChangeHP(static_cast<float>(baseHealing + healingPerCopy * stats.tribalMachete));
    stats.crithealCooldown = true;
    CooldownShow::instance->AddCustomCooldown(CooldownShow::instance->critAlabard, cooldown, "Critheal");
}

// The streak is shared by all receivers, so an ordinary hit on any enemy ends it.
void CountCrit(bool isCrit) {
    int& streak = GameManager::instance->critHit;
    streak = isCrit ? streak + 1 : 0;
}

}  // namespace

// `invincible` and `marked` are left out because OnEnable clears them at the start of each life.
void HitReceiver::Describe(Schema<HitReceiver>& schema) {
    schema.Field("playerComponent", &HitReceiver::playerComponent);
    schema.Field("enemyComponent", &HitReceiver::enemyComponent);
    schema.Field("getEnemyFromRoot", &HitReceiver::getEnemyFromRoot);
    schema.Field("bossEnemy", &HitReceiver::bossEnemy);
    schema.Field("bossEnemyDamageReducerPercentage", &HitReceiver::bossEnemyDamageReducerPercentage);
    schema.Field("limiter", &HitReceiver::limiter);
    schema.Field("hitFlash", &HitReceiver::hitFlash);
    schema.Field("connectedHitFlash", &HitReceiver::connectedHitFlash);
}

void HitReceiver::OnCreate() {
    // Replaces an enemy assigned beforehand. It has to happen before OnEnable, which asks that
    // enemy whether it is a boss.
    if (getEnemyFromRoot) enemyComponent = Object().GetInParents<Enemy>();
}

void HitReceiver::OnEnable() {
    invincible = false;
    marked = false;
    if (!enemyComponent || !enemyComponent->IsBoss()) return;
    limiter.BeginFight();
    // Only bosses subscribe. OnDisable cancels the subscription, so a reused object does not tick
    // twice.
    TickSystem::OnTickAction.Subscribe<&HitReceiver::Tick>(*this, tick);
}

void HitReceiver::Tick() {
    limiter.Advance(TickSystem::tickTimer);
}

bool HitReceiver::IsAlive() const {
    return Object().IsActive() && !(enemyComponent && enemyComponent->dead);
}

void HitReceiver::ApplyHit(float damage, bool isCrit) {
    // Checked before anything else, so a refused hit does not even flash.
    if (!IsAlive() || IsShielded()) return;
    Flash();
    if (marked) damage *= markedFactor;
    if (enemyComponent) {
        HurtEnemy(damage, isCrit);
    } else if (playerComponent && !playerComponent->isHitBlinking) {
        HurtPlayer(damage, isCrit);
    }
}

bool HitReceiver::IsShielded() const {
    // A dialogue shields everyone, enemies included; the other two conditions protect only the
    // player.
    if (GameManager::instance->dialogueStarted) return true;
    return playerComponent && (invincible || playerComponent->untouchable);
}

void HitReceiver::Flash() const {
    if (hitFlash) hitFlash->Flash();
    // Flashes each neighbour's own HitFlash instead of calling its Flash(), so receivers that list
    // each other do not recurse forever.
    for (const Ref<HitReceiver>& other : connectedHitFlash) {
        if (other && other->hitFlash) other->hitFlash->Flash();
    }
}

void HitReceiver::HurtPlayer(float damage, bool isCrit) {
    GameManager& game = *GameManager::instance;
    Player& player = *playerComponent;
    // Begins with any hit that gets this far, even one that rounds to 0 points.
    invincible = true;
    CallAfter(invincibleSeconds, &HitReceiver::EndInvincibility);
    if (RollIronWill()) {
        game.ShowCustomText("IRON WILL!", player.Position());
        damage *= ironWillFactor;
    }
    // Rounded once, after Iron Will, so that the health lost, the statistic and the number shown
    // agree. A hit of 8 that is halved costs 4 in all three.
    const int points = RoundToInt(damage);
    // Compared before the health changes, so the freeze is left out of a hit that would kill.
    if (player.hp > points) game.Freeze(game.playerHitFreeze);
    player.ChangeHP(-static_cast<float>(points));
    GameManager::IncreasePlayerPref(SaveKeys::damageTaken, points);
    DamageIndicator::Show(DamageIndicator::Kind::Hurt, points, player.Position()).isCrit = isCrit;
}

void HitReceiver::HurtEnemy(float damage, bool isCrit) {
    Enemy& enemy = *enemyComponent;
    // `dealt` is what health and records use; the number shown further down is `damage`, before
    // the limiter.
    const float dealt = enemy.IsBoss() ? limiter.Limit(damage, enemy.hpMax) : damage;
    enemy.hp -= dealt;
    RecordDamageDealt(dealt);
    // At the default share, 20 dealt here takes 3 from the linked boss, directly and without its
    // own receiver or limiter.
    if (bossEnemy) bossEnemy->hp -= dealt * bossEnemyDamageReducerPercentage;
    if (enemy.hp <= 0) BeginDeath(enemy);
    ShowNumber(damage, isCrit, enemy.Position());
    if (isCrit) HealByMachete(*Stats::instance);
    CountCrit(isCrit);
    PlaySfx(enemy.reference->hitSound);
    GameManager::instance->Freeze(GameManager::instance->enemyHitFreeze);
}
