#pragma once

#include "core/Pool.h"
#include "core/Spawn.h"
#include "core/Stats.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider.h"
#include "support/TestGame.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/damage/HitReceiver.h"
#include "weapons/gun/Weapon.h"

/// A quiet arena for measuring damage: the gun is silent, and the mask neither adds to a hit nor softens one.
class TargetRange : public TestGame {
public:
    static constexpr float targetHealth = 1000;

    TargetRange() : TestGame({.yaml = yaml}) {
        EnterQuietArena();
        Weapon::instance->SetEnabled(false);
        stats.critChanceMulti = stats.flatDamage = stats.armor = stats.dodgeChance = 0;
        stats.damageMulti = 1;
    }

    /// An enemy that hangs still above the player.
    Enemy& Target(std::string_view kind = "target", Vec2 offset = {0, 2}) {
        Enemy& enemy = *Enemy::FromPool(Find<Template>(kind), player.Position() + offset);
        enemy.hp = enemy.hpMax = targetHealth;
        return enemy;
    }

    /// A dealer of 10 damage that touches nothing by itself.
    DamageDealer& Dealer() { return *SpawnPooled(Find<Template>("blow"), {}).Get<DamageDealer>(); }

    /// The health that one hit takes from an enemy or from the player.
    static float Strike(DamageDealer& dealer, auto& victim) {
        const float before = victim.hp;
        dealer.Trigger(*victim.template Get<Collider>());
        return before - victim.hp;
    }

    /// How many copies of a template are active.
    static int Count(std::string_view name) {
        int count = 0;
        for (const PoolMember& member : FindAll<PoolMember>()) count += member.Object().name == name;
        return count;
    }

    Stats& stats = *Stats::instance;
    Player& player = *Player::instance;

private:
    static constexpr std::string_view yaml = R"(
records:
  target: {type: EnemySO, hp: 1, regen: 0, canMove: false, canSpawnGems: false, movingClip: target}
  boss_target: {extends: target, showBossBar: true}
clips:
  target: {length: 1}
templates:
  target: {extends: enemy, Enemy: {reference: target}, DamageDealer: none}
  boss_target: {extends: target, Enemy: {reference: boss_target}}
  blow: {DamageDealer: {damage: 10}}
  bullet_first: {layer: PlayerShot, CircleCollider: {radius: 0.1, isTrigger: true}, Bullet: {damage: 7}, DamageDealer: {}}
  dealer_first: {layer: PlayerShot, CircleCollider: {radius: 0.1, isTrigger: true}, DamageDealer: {}, Bullet: {damage: 7}}
)";
};
