// The abilities that steer the player's body.

#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "player/abilities/Abilities.h"
#include "player/abilities/KineticHandler.h"
#include "player/abilities/RageBarHandler.h"
#include "player/items/PlayerItems.h"
#include "weapons/beams/LightningEffect.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/gun/Weapon.h"

namespace {

using DotType = DamageDealer::DotType;

constexpr float dashPace = 5;  // times the running speed

float RunningSpeed(const Player& player) {
    return player.character->moveSpeed * Stats::instance->agilityMulti;
}

/// At the gun's target, or else straight ahead.
Vec2 DashDirection(const Player& player) {
    const SceneObject* target = Weapon::instance->nearestEnemy.Get();
    return target ? (target->Position() - player.Position()).Normalized() : Vec2{player.FacingSign(), 0};
}

/// For one frame: weightless, and out of harm's way.
void Dash(Player& player, Vec2 velocity) {
    // Keeps `Movement` from overwriting the velocity, as it returns at once while this is set.
    player.dashing = true;
    player.untouchable = true;
    player.rb->gravityScale = 0;
    player.rb->velocity = velocity;
}

// Undoes what `Dash` set. The small hop replaces the dash velocity, so the player doesn't shoot on
// sideways.
void EndDash(Player& player) {
    constexpr Vec2 hop{0, 2};
    player.dashing = false;
    player.untouchable = false;
    player.rb->velocity = hop;
    player.UpdateGravity();
}

// Leaves the hit box on: the sequence that arms it has to switch it off at its end.
void Arm(DamageDealer& hitBox, float damage) {
    hitBox.Object().SetActive(true);
    hitBox.SetDamage(damage);
}

// Runs beside other sequences. For the horse it lasts 0.1 of the leap's 0.3 seconds, and so covers
// only the start.
Sequence SetUntouchable(Player& player) {
    constexpr float seconds = 0.1f;
    PlaySfx(PlaySoundGlobal::instance->playerDash);
    player.untouchable = true;
    co_await Seconds(seconds);
    player.untouchable = false;
}

// The side is fixed at the start, but the speed is read on every frame. With a moveSpeed of 6 and
// an agility multiplier of 1, the dash covers about 5 * 6 * 0.15 = 4.5 units. Damage is the level
// plus 3, so 7 at level 4.
Sequence DashCow(Player& player) {
    constexpr float seconds = 0.15f;
    constexpr int baseDamage = 3;
    const float side = player.FacingSign();
    Arm(*player.cowDashDamageDealer, static_cast<float>(player.level + baseDamage));
    for (float time = 0; time < seconds; time += Time::Delta()) {
        Dash(player, {side * dashPace * RunningSpeed(player), 0});
        co_await NextFrame();
    }
    // Unlike `EndDash`, this leaves the velocity alone, so there is no hop.
    player.dashing = false;
    player.untouchable = false;
    player.UpdateGravity();
    player.cowDashDamageDealer->Object().SetActive(false);
}

Sequence Slither(Player& player) {
    constexpr float seconds = 0.2f;
    constexpr float swaySpeed = 30;
    constexpr float swayRate = 40;  // radians a second
    const float side = player.FacingSign();
    for (float time = 0; time < seconds; time += Time::Delta()) {
        // The sine starts upwards and runs through 40 * 0.2 = 8 radians, about one and a quarter
        // waves. As 30 / 40 = 0.75, the path sways between the starting height and about 1.5 units
        // above it.
        Dash(player, {side * dashPace * RunningSpeed(player), swaySpeed * std::sin(swayRate * time)});
        // Frames go on while time stands still, and would heap up flames.
        if (Time::Delta() > 0) SpawnEffect(Spawnables::instance->ashWake, player.Position());
        co_await NextFrame();
    }
    EndDash(player);
}

Sequence DashWolf(Player& player) {
    constexpr float seconds = 0.13f;
    constexpr float damage = 4;
    DamageDealer& fangs = *player.wolfDashDealer;
    Arm(fangs, damage * Stats::instance->damageMulti);
    // Assigning replaces the whole list, so a dash without rage also clears the effect left by one
    // with it.
    fangs.dotType.assign(RageBarHandler::instance->isInRage ? 1 : 0, DotType::Shred);
    const Vec2 velocity = DashDirection(player) * dashPace * RunningSpeed(player);
    for (float time = 0; time < seconds; time += Time::Delta()) {
        Dash(player, velocity);
        co_await NextFrame();
    }
    EndDash(player);
    fangs.Object().SetActive(false);
}

/// What the ostrich's dash comes to with a number of kinetic charges.
struct Sprint {
    float seconds;
    float damage;  // times the agility
    bool trailsLightning;
    size_t shocks;  // for each enemy hit
};

// The row is the number of charges, from 0. Lightning starts at three and shocks at four, and a
// higher number uses the last row.
constexpr Sprint sprints[] = {
    {0.1f, 3, false, 0}, {0.16f, 3, false, 0}, {0.26f, 6, false, 0}, {0.26f, 6, true, 0}, {0.26f, 6, true, 2},
};

// Takes the sprint by value, so that the coroutine holds its own copy across frames.
Sequence DashOstrich(Player& player, Sprint sprint) {
    constexpr float pace = 4;
    constexpr float boltInterval = 0.05f;
    constexpr float boltDamage = 1;
    constexpr float boltRange = 1;
    DamageDealer& kick = *KineticHandler::instance->ostrichDash;
    Arm(kick, sprint.damage * Stats::instance->agilityMulti);
    kick.dotType.assign(sprint.shocks, DotType::Electricshock);
    const Vec2 velocity = DashDirection(player) * pace * RunningSpeed(player);
    float nextBolt = boltInterval;
    for (float time = 0; time < sprint.seconds; time += Time::Delta()) {
        Dash(player, velocity);
        // The first bolt falls after 0.05 seconds and not at the start, so a run of 0.26 seconds
        // drops up to five. At most one falls in a frame.
        if (sprint.trailsLightning && time >= nextBolt) {
            LightningEffect::Strike(player.Position(), boltDamage, boltRange);
            nextBolt += boltInterval;
        }
        co_await NextFrame();
    }
    EndDash(player);
    kick.Object().SetActive(false);
}

Sequence Leap(Player& player) {
    constexpr float seconds = 0.3f;
    constexpr Vec2 leap{1.1f, 0.75f};  // times the jump power
    player.dashing = true;
    // Set once, with gravity left as it is, so the leap follows an arc. At a jumpPower of 6 it
    // starts with 6.6 sideways and 4.5 upwards.
    player.rb->velocity = Vec2{player.FacingSign(), 1} * leap * player.character->jumpPower;
    co_await Seconds(seconds);
    player.dashing = false;
}

/// It ends when the player lands, on the ground or on an enemy.
Sequence Plummet(Player& player) {
    constexpr float speed = 32;
    // `dashing` is not set here, because `Movement` must go on probing for enemies: the stomp that
    // it finds clears this flag through `EndHareCrush`.
    player.isHareCrush = true;
    while (player.isHareCrush) {
        player.rb->velocity = {0, -speed * Stats::instance->agilityMulti};
        co_await NextFrame();
    }
    player.UpdateGravity();
}

}  // namespace

void Abilities::CowDash(Player& player) {
    PlaySfx(PlaySoundGlobal::instance->playerDash);
    player.Start(DashCow(player));
    PlayerItems::instance->OnDash();
}

void Abilities::SerpentineDash(Player& player) {
    if (!player.dashing) player.Start(Slither(player));
}

void Abilities::WolfDash(Player& player) {
    PlaySfx(PlaySoundGlobal::instance->playerDash);
    player.Start(DashWolf(player));
}

void Abilities::OstrichDash(Player& player) {
    KineticHandler& meter = *KineticHandler::instance;
    const size_t row = std::min<size_t>(meter.currentCharges, std::size(sprints) - 1);
    PlaySfx(PlaySoundGlobal::instance->playerDash);
    player.Start(DashOstrich(player, sprints[row]));
    // Comes after the row is chosen, or each dash would run as if with no charges.
    meter.LoseAllCharges();
}

void Abilities::HorseLeap(Player& player) {
    player.Start(Leap(player));
    PlayerItems::instance->OnDash();
    player.Start(SetUntouchable(player));
}

void Abilities::CrowFlap(Player& player) {
    constexpr float strength = 1.25f;  // of a jump
    // Replaces the vertical speed, so the flap is as strong in a fast fall as at rest.
    player.rb->velocity.y = strength * player.JumpSpeed();
    PlayerItems::instance->OnAirJump();
    SpawnEffect(Spawnables::instance->crowFlap, player.Position());
    SpawnEffect(Spawnables::instance->doubleJumpFX, player.groundPosition->Position());
    player.Start(SetUntouchable(player));
}

void Abilities::HareCrush(Player& player) {
    player.Start(Plummet(player));
}
