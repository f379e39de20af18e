// The abilities that hide, guard or deceive.

#include "core/Conjurer.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/behaviours/Propulsion.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "player/Player.h"
#include "player/abilities/Abilities.h"
#include "player/abilities/FoxDiceRoll.h"
#include "player/allies/DroneAI.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/gun/Weapon.h"

namespace {

float RandomAngle() {
    return Random::Range(0.0f, 360.0f);
}

void RaiseDust(Vec2 position) {
    SpawnEffect(Spawnables::instance->dust, position);
}

// Hides the player for 1 second and lets the critical hit wait for 3 more.
Sequence Vanish(Player& player) {
    constexpr Vec2 jet{0, 2};
    constexpr float hiddenSeconds = 1;
    constexpr float ambushSeconds = 3;
    player.invisible = true;
    Stats::instance->nextHitCrit = true;
    player.rb->AddImpulse(jet);
    co_await Seconds(hiddenSeconds);
    player.invisible = player.isDead;  // enemies leave the dead alone
    co_await Seconds(ambushSeconds);
    // Still invisible here means that a newer smoke screen is running, or that the player was dead
    // at the check above. A second cast 3.5 seconds after the first hides the player until 4.5, so
    // the first leaves the crit at 4 for the second to clear.
    if (!player.invisible) Stats::instance->nextHitCrit = false;
}

/// 1 puts the shell's weight and armour on, and -1 takes them off.
void WearShell(Player& player, float sign) {
    constexpr float weight = 0.5f;
    constexpr float armor = 0.5f;
    // Negative because the shell slows: taking it off adds 0.2, and putting it on again takes that
    // away.
    constexpr float agility = -0.2f;
    Stats& stats = *Stats::instance;
    stats.gravityMultiplier += sign * weight;
    stats.armor += sign * armor;
    stats.agilityMulti += sign * agility;
    player.UpdateGravity();
}

Sequence UseTurtleShell(Player& player) {
    constexpr Vec2 below{0, -1};
    constexpr float damagePerWeight = 4;
    constexpr float springSpeed = 10;
    constexpr float seconds = 7;
    const LifeRef<SceneObject> shell =
        &SpawnPooled(*Spawnables::instance->turtleShell, player.Position() + below);
    // Must come before WearShell, which lowers the multiplier: at 1.5 the shell deals 4 * 2.5 =
    // 10, but after the change it would deal 8.
    shell->Get<DamageDealer>()->SetDamage(damagePerWeight * (Stats::instance->gravityMultiplier + 1));
    WearShell(player, -1);
    player.rb->velocity.y = springSpeed;
    co_await Seconds(seconds);
    // Comes before the check, so that the player gets the weight and armour back even when the
    // shell is already gone.
    WearShell(player, 1);
    if (!shell) co_return;
    RaiseDust(shell->Position());
    ReturnToPool(*shell);
}

Sequence CurlUp(Player& player) {
    constexpr float seconds = 0.4f;
    constexpr Vec2 hop{0, 1};
    player.dashing = true;
    // Gravity and velocity are both zeroed, since either alone would let the player fall or drift
    // while the guard is up.
    player.rb->gravityScale = 0;
    player.rb->velocity = {};
    Weapon::instance->canShoot = false;
    SpawnEffect(Spawnables::instance->hedgehogParry, player.Position());
    co_await Seconds(seconds);
    player.dashing = false;
    player.UpdateGravity();
    player.rb->velocity = hop;
    Weapon::instance->canShoot = true;
}

// Takes the position by value, because the sequence outlives the call that passed it. The dust
// rises there even if the current has gone early.
Sequence Flow(Vec2 position) {
    constexpr float seconds = 3;
    const Ref<SceneObject> current = &Instantiate(*Spawnables::instance->jellyCurrent);
    current->SetPosition(position);
    co_await Seconds(seconds);
    if (current) Destroy(*current);
    RaiseDust(position);
}

Sequence KeepSpider(Vec2 position) {
    constexpr float seconds = 4;
    const LifeRef<DroneAI> spider = SpawnPooled(*Spawnables::instance->spiderDrone, position).Get<DroneAI>();
    spider->Vary();
    RaiseDust(position);
    co_await Seconds(seconds);
    if (!spider) co_return;
    // The position is read before Die gives the spider up.
    RaiseDust(spider->Position());
    spider->Die();
}

}  // namespace

void Abilities::SmokeScreen(Player& player) {
    player.Start(Vanish(player));
    PlaySfx(PlaySoundGlobal::instance->octopusSmokeScreen);
    SpawnEffect(Spawnables::instance->smokeScreen, player.Position(), RandomAngle());
}

void Abilities::ShedTail(Player& player) {
    constexpr float healthCost = 10;
    // A fixed price of 10, whereas BloodTithe takes a share of hpMax.
    player.ChangeHP(-healthCost);
    RaiseDust(player.Position());
    SceneObject& tail = Instantiate(*Spawnables::instance->lizardTail, player.Position(), RandomAngle());
    tail.Get<RandomForce>()->direction = {static_cast<float>(Random::Range(-2, 2)),
                                          static_cast<float>(Random::Range(-2, 1))};
}

void Abilities::ShedShell(Player& player) {
    player.Start(UseTurtleShell(player));
}

void Abilities::TryParry(Player& player) {
    player.Start(CurlUp(player));
}

void Abilities::CreateCurrent(Player& player) {
    player.Start(Flow(player.Position()));
}

void Abilities::HatchSpiders(Player& player) {
    constexpr int spiders = 2;
    // Each spider gets its own sequence and its own spot within 1 unit of the player, so one that
    // dies early does not affect the other.
    for (int i = 0; i < spiders; ++i)
        player.Start(KeepSpider(player.Position() + Random::InsideUnitCircle()));
}

void Abilities::RedirectShots(Player&) {
    constexpr float extraLifetime = 1;
    PlaySfx(PlaySoundGlobal::instance->owlGlare);
    for (Bullet& bullet : FindAll<Bullet>()) {
        // Leaves enemy bullets alone, and those whose side cannot be told for want of a dealer.
        if (!bullet.damageDealer || bullet.damageDealer->isEnemy) continue;
        bullet.lifetime += extraLifetime;
        bullet.RedirectBullet();
    }
}

void Abilities::SummonSubjects(Player&) {
    // Whatever comes of the try, the charge is spent, since abilities report nothing back to
    // UseSkill.
    Conjurer::instance->TrySpawnFriendly();
}

void Abilities::RollDie(Player&) {
    FoxDiceRoll::instance->CallRoll();
}
