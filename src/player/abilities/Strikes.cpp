// The abilities that send something that hurts.

#include "core/Conjurer.h"
#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/behaviours/Placement.h"
#include "enemies/Enemy.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "items/drops/DropBehaviour.h"
#include "player/Player.h"
#include "player/abilities/Abilities.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/gun/Weapon.h"

namespace {

constexpr float downwards = -90;

/// At the player and facing the target; without one, it faces as the player does.
SceneObject& SpawnFacing(const Template* source, const Player& player, const SceneObject* target) {
    const Vec2 way = target ? target->Position() - player.Position() : Vec2{player.FacingSign(), 0};
    return *SpawnEffect(source, player.Position(), way.Angle());
}

SceneObject& SpawnAtNearestEnemy(const Template* source, const Player& player) {
    const Enemy* enemy = GameManager::FindNearestEnemy(player.Position());
    return SpawnFacing(source, player, enemy ? &enemy->Object() : nullptr);
}

// Aims at the gun's current target, where SpawnAtNearestEnemy searches afresh from the player.
SceneObject& Spit(const Template* source, const Player& player) {
    PlaySfx(PlaySoundGlobal::instance->sharkSpit);
    return SpawnFacing(source, player, Weapon::instance->nearestEnemy.Get());
}

// The strike must carry a DamageDealer, since it is used without a check.
void SetDamage(SceneObject& strike, float damage) {
    strike.Get<DamageDealer>()->SetDamage(damage);
}

// Lifts the player at a steady 6 for 0.75 seconds, about 4.5 units if nothing gets in the way,
// untouchable and with the gun off. Gravity has to be 0 meanwhile, or it would eat into the rise.
// Then all three are put back, and a kick and a downward burst end it.
Sequence DragonFluctuation(Player& player) {
    constexpr float seconds = 0.75f;
    constexpr Vec2 rise{0, 6};
    constexpr Vec2 lastKick{0, 10};
    constexpr float burstDamage = 0.2f;
    player.untouchable = true;
    player.rb->gravityScale = 0;
    player.rb->velocity = rise;
    Weapon::instance->canShoot = false;
    co_await Seconds(seconds);
    player.untouchable = false;
    player.UpdateGravity();
    player.rb->velocity = lastKick;
    Weapon::instance->canShoot = true;
    SetDamage(*SpawnEffect(Spawnables::instance->dragonBurst, player.Position(), downwards), burstDamage);
}

Sequence RestGun(float seconds) {
    Weapon::instance->canShoot = false;
    co_await Seconds(seconds);
    Weapon::instance->canShoot = true;
}

}  // namespace

// A bite that kills changes the mask: see the template's `switchToMaskOnKill`.
void Abilities::SharkBite(Player& player) {
    constexpr float damage = 8;
    constexpr float gainPerLifeSteal = 2;
    PlaySfx(PlaySoundGlobal::instance->sharkEat);
    SceneObject& bite = SpawnAtNearestEnemy(Spawnables::instance->sharkBite, player);
    // Life steal counts double: a chance of 0.25 gives 8 * 1.5 = 12 damage.
    SetDamage(bite, damage * (1 + gainPerLifeSteal * Stats::instance->lifeStealChance));
}

void Abilities::SharkSpit(Player& player) {
    const SceneObject& bones = Spit(Spawnables::instance->sharkSharpnelBones, player);
    // The next mask comes from the bones' own dealer and is put on at once, without waiting for a
    // kill.
    player.character = bones.Get<DamageDealer>()->switchToMaskOnKill;
}

void Abilities::CatCut(Player& player) {
    constexpr float damage = 6;
    // With a damageMulti of 1.5 the cut deals 9.
    PlaySfx(PlaySoundGlobal::instance->melee);
    SetDamage(SpawnAtNearestEnemy(Spawnables::instance->catCut, player),
              damage * Stats::instance->damageMulti);
}

void Abilities::RatBite(Player& player) {
    // Sets no damage, so the template's own value stands.
    SpawnAtNearestEnemy(Spawnables::instance->ratBite, player);
}

// The template spits one bone; a fed vulture repeats that for each corpse.
void Abilities::VultureSpit(Player& player) {
    SceneObject& spit = Spit(Spawnables::instance->vultureSpit, player);
    // NOLINTNEXTLINE(bugprone-integer-division): half the hearts' bonus, rounded down, as the rule has it
    SetDamage(spit, static_cast<float>(Stats::instance->lifeAddHearts / 2 + 1));
    // Taking the count and zeroing it in one step spends the corpses on this spit. With none the
    // burst still runs once; with 3 it runs three times.
    const int corpses = std::exchange(GameManager::instance->vultureCorpseEaten, 0);
    ParticleSystem& bones = *spit.Get<ParticleSystem>();
    bones.bursts.front().cycles = std::max(1, corpses);
    // Restarts so that the new cycle count holds from the first burst.
    bones.Restart();
}

void Abilities::DragonBreath(Player& player) {
    constexpr float damage = 0.1f;  // for each flame
    PlaySfx(PlaySoundGlobal::instance->dragonbreath);
    SceneObject& breath = SpawnAtNearestEnemy(Spawnables::instance->dragonBreath, player);
    breath.Get<CopyPosition>()->target = &player.Object();
    SetDamage(breath, damage);
    // On the ground the breath stays aimed at the nearest enemy. In the air it is turned straight
    // down, and the player rises on it.
    if (player.isGrounded) return;
    breath.SetRotation(downwards);
    player.Start(DragonFluctuation(player));
}

void Abilities::BarbedFeather(Player&) {
    constexpr float damage = 2;
    SceneObject& feather = Weapon::instance->SpawnWithRotation(*Spawnables::instance->featherBullet, true);
    // The chance is added as plain damage: 0.5 makes 2.5.
    feather.Get<Bullet>()->SetDamage(damage + Stats::instance->bleedingChance);
}

void Abilities::AxolotlDoubleShot(Player& player) {
    constexpr float restSeconds = 3;
    Weapon& gun = *Weapon::instance;
    gun.ShotBullet(false);
    gun.ShotBullet(false);
    // One extra shot, however many mirrors there are. The shots come before RestGun, which turns
    // the gun off.
    if (gun.mirrors > 0) gun.ShotBullet(true);
    player.Start(RestGun(restSeconds));
}

void Abilities::HurlDrops(Player&) {
    for (DropBehaviour& drop : FindAll<DropBehaviour>()) drop.CondorAbility();
}

void Abilities::LashOut(Player& player) {
    Conjurer::SquidTentacles();
    SpawnEffect(Spawnables::instance->dust, player.Position());
    SpawnEffect(Spawnables::instance->dust, player.Position());
}

void Abilities::BloodTithe(Player& player) {
    constexpr float healthShare = 0.1f;
    constexpr float baseDamage = 4;
    // The tithe is a share of full health, not of what is left: with an hpMax of 50 the area deals
    // 4 + 5 = 9 and the player pays 5.
    const float tithe = healthShare * player.hpMax;
    SetDamage(*SpawnEffect(Spawnables::instance->originalLifestealArea, player.Position()),
              baseDamage + tithe);
    player.ChangeHP(-tithe);
}
