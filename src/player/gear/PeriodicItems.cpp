/*
 * Drives four items from timers that run beside the player, each reading its number of copies from
 * the stats and doing nothing without one. The aura and the belt work at fixed intervals, while
 * the strikes and the gas clouds fill a timer at a rate that grows with the copies. What they
 * spawn gets its damage through one shared helper.
 */
#include "player/gear/PeriodicItems.h"

#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "player/Player.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/gun/Weapon.h"
#include "weapons/projectiles/CurvedMover.h"

namespace {

/// Any active enemy, allies included; null without one.
const Enemy* RandomEnemy() {
    const Enemy* chosen = nullptr;
    int seen = 0;
    for (const Enemy& enemy : FindAll<Enemy>()) {
        // Enemy number k replaces the choice with a chance of 1 in k, which gives all of them
        // equal odds in one pass and without a list. Of three, the second survives with 1/2 times
        // 2/3, again 1/3.
        if (Random::Range(0, ++seen) == 0) chosen = &enemy;
    }
    return chosen;
}

void SetDamageOf(const SceneObject& object, int damage) {
    if (auto* dealer = object.Get<DamageDealer>()) dealer->SetDamage(static_cast<float>(damage));
}

}  // namespace

void DamageAura::OnFirstFrame() {
    constexpr float interval = 2;
    CallEvery(interval, interval, &DamageAura::Pulse);
}

void DamageAura::Pulse() {
    constexpr int damagePerCopy = 2;
    const int copies = Stats::instance->evilAuraGem;
    if (copies <= 0) return;
    SetDamageOf(SpawnPooled(*Spawnables::instance->evilAuraGemDamage, Position()), damagePerCopy * copies);
}

void TimerSpawnToEnemies::Describe(Schema<TimerSpawnToEnemies>& schema) {
    schema.Field("doomfall", &TimerSpawnToEnemies::doomfall).Required();
    schema.Field("timerMax", &TimerSpawnToEnemies::timerMax);
}

void TimerSpawnToEnemies::OnFrame() {
    constexpr float baseRate = 0.5f;
    constexpr int baseDamage = 3;
    const int copies = Stats::instance->doomfall;
    if (copies <= 0) return;
    // Whole division, so only every second copy speeds it up. With a limit of 3, one copy strikes
    // every 6 seconds, two or three copies every 2 seconds.
    const int pairs = copies / 2;
    timer += (baseRate + static_cast<float>(pairs)) * Time::Delta();
    if (timer <= timerMax) return;
    // The timer starts over even if there is no enemy to strike, so that turn is lost.
    timer = 0;
    if (const Enemy* victim = RandomEnemy())
        SetDamageOf(Instantiate(*doomfall, victim->Position()), baseDamage + Player::instance->level / 2);
}

void WalkingGasHandler::Describe(Schema<WalkingGasHandler>& schema) {
    schema.Field("timerMax", &WalkingGasHandler::timerMax);
}

void WalkingGasHandler::OnFrame() {
    constexpr float baseAgility = 0.5f;
    constexpr float ratePerCopy = 5;
    const Stats& stats = *Stats::instance;
    // Standing still pauses the timer without clearing it.
    if (stats.walkingGas <= 0 || Player::instance->rb->velocity == Vec2{}) return;
    // With an agility of 1 and one copy the rate is 1.5 * 5 = 7.5 a second, so a limit of 5 is
    // reached in about 0.67 seconds.
    timer += Time::Delta() * (stats.agilityMulti + baseAgility) * ratePerCopy *
             static_cast<float>(stats.walkingGas);
    const SceneObject* target = Weapon::instance->nearestEnemy.Get();
    // Without a target the timer keeps its value and goes on filling, so a cloud leaves as soon as
    // the gun has one, provided the player is moving.
    if (timer < timerMax || !target) return;
    SendCloudTo(target->Position());
    timer = 0;
}

void WalkingGasHandler::SendCloudTo(Vec2 target) const {
    constexpr int damage = 3;
    constexpr float slowest = 0.5f;
    constexpr float fastest = 2;
    const SceneObject& cloud = Instantiate(*Spawnables::instance->curvedWalkingGas, Position());
    SetDamageOf(cloud, damage);
    CurvedMover& mover = *cloud.Get<CurvedMover>();
    // The mover wants an object to head for. A separate one, placed where the enemy is now, makes
    // the cloud seek that spot instead of following the enemy.
    mover.target = &CreateObject("CustomTarget");
    mover.target->SetPosition(target);
    mover.speed *= Random::Range(slowest, fastest);
}

void OverloadBeltHandler::Describe(Schema<OverloadBeltHandler>& schema) {
    schema.Field("visualizer", &OverloadBeltHandler::visualizer).Required();
}

Sequence OverloadBeltHandler::OverloadLoop() {
    constexpr float rest = 6;
    while (true) {
        co_await Seconds(rest);
        const int copies = Stats::instance->overloadBelt;
        // Going back to the top means resting again, so the loop never turns without a wait.
        if (copies <= 0) continue;
        SetOverloaded(true);
        // One copy gives 2 seconds and three give 4. The count was read before the spell, so
        // copies gained during it wait for the next.
        co_await Seconds(static_cast<float>(copies + 1));
        SetOverloaded(false);
    }
}

void OverloadBeltHandler::SetOverloaded(bool value) const {
    Stats::instance->negatesAmmoConsumption = value;
    visualizer->SetActive(value);
}
