// The items that go by the clock, by the player's movement and by its gems.

#include "player/items/PlayerItems.h"

#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/run/WaveHandler.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "interface/SaveKeys.h"
#include "interface/hud/CooldownShow.h"
#include "player/Player.h"
#include "player/allies/DroneAI.h"
#include "weapons/damage/DamageDealer.h"

namespace {

void GraveMercy(Player& player) {
    constexpr float baseChance = 0.05f;
    constexpr float chancePerWeight = 0.95f;
    constexpr float health = 2;
    const Stats& stats = *Stats::instance;
    if (stats.graveMercy <= 0) return;
    if (Random::Value() <= Clamp01((stats.gravityMultiplier - 1) * chancePerWeight + baseChance))
        player.ChangeHP(health);
}

void RuinousSingularity(Vec2 position) {
    constexpr float cooldown = 9;
    Stats& stats = *Stats::instance;
    // Ownership is tested first, so the flag stays down for a player without the item. The
    // exchange tests and raises it in one step, which keeps the stomps of the following frames
    // from opening more holes.
    if (stats.ruinousSingularity <= 0 || std::exchange(stats.ruinousSingularityCooldown, true)) return;
    SceneObject& hole = SpawnPooled(*Spawnables::instance->ruinousSingularityBlackhole, position);
    hole.Get<DamageDealer>()->SetDamage(stats.gravityMultiplier);
    CooldownShow& chips = *CooldownShow::instance;
    chips.AddCustomCooldown(chips.ruinousSingularity, cooldown, "RUINOUS SINGULARITY");
}

/// Unturned, its flames shoot downwards.
void Hellstep(Vec2 position, float rotation) {
    for (int i = 0; i < Stats::instance->hellstep; ++i)
        SpawnEffect(Spawnables::instance->hellstep, position, rotation);
}

// The centre is taken by value when the ability is used, so the drone appears within one unit of
// that spot and the player's later movement doesn't matter to it.
Sequence UltimateDrone(Vec2 centre) {
    constexpr float seconds = 4;
    const Vec2 position = centre + Random::InsideUnitCircle();
    const Ref<DroneAI> drone = Instantiate(*Spawnables::instance->droneV3, position).Get<DroneAI>();
    SpawnEffect(Spawnables::instance->dust, position);
    drone->Vary();
    co_await Seconds(seconds);
    // The drone may be gone before its four seconds are over, and the Ref is then empty.
    if (!drone) co_return;
    SpawnEffect(Spawnables::instance->dust, drone->Position());
    drone->Die();
}

}  // namespace

void PlayerItems::OnCreate() {
    instance = this;
    player = Get<Player>();
}

// These loops run for good and read their stat on each pass, so an item gained later starts to
// work without anything being restarted.
void PlayerItems::OnFirstFrame() {
    Start(BloodPouch());
    Start(CloatIncrease());
    Start(AshWake());
}

Sequence PlayerItems::BloodPouch() {
    constexpr float period = 4;
    while (true) {
        // Paid before the wait, so the first point goes at once if the item is owned by then. More
        // copies don't raise the price.
        if (Stats::instance->bloodPouch > 0) player->ChangeHP(-1);
        co_await Seconds(period);
    }
}

Sequence PlayerItems::CloatIncrease() {
    constexpr float period = 10;
    while (true) {
        // Waiting comes first, so no gem is given at the start. A tick that falls while isInPile
        // is set is lost, not put off.
        co_await Seconds(period);
        if (Preferences::GetInt(SaveKeys::plagueLevy) > 0 && !WaveHandler::instance->isInPile)
            ++Stats::instance->gems;
    }
}

Sequence PlayerItems::AshWake() {
    constexpr float period = 0.125f;
    while (true) {
        // Standing still counts as no copies. On the move, each copy leaves an ember on each pass,
        // so two copies make up to 16 a second.
        const int embers = player->rb->velocity.LengthSquared() > 0 ? Stats::instance->ashWake : 0;
        for (int i = 0; i < embers; ++i) SpawnEffect(Spawnables::instance->ashWake, Position());
        co_await Seconds(period);
    }
}

// With an enemy underfoot this comes every frame, so Grave Mercy rolls anew each time, while the
// singularity is held back by its cooldown flag.
void PlayerItems::OnStomp(Vec2 victim) {
    GraveMercy(*player);
    RuinousSingularity(victim);
}

void PlayerItems::OnLand() {
    constexpr Vec2 above{0, 0.2f};
    constexpr float damagePerWeight = 2;
    constexpr float cooldown = 4;
    Stats& stats = *Stats::instance;
    // Same order as in RuinousSingularity: the flag is raised only for an owner, and only by the
    // landing that makes the wave.
    if (stats.earthSplitter <= 0 || std::exchange(stats.earthSplitterCooldown, true)) return;
    SceneObject& wave = *SpawnEffect(Spawnables::instance->earthSplitter, Position() + above);
    wave.Get<DamageDealer>()->SetDamage(damagePerWeight * stats.gravityMultiplier);
    CooldownShow& chips = *CooldownShow::instance;
    chips.AddCustomCooldown(chips.earthSplitter, cooldown, "Earthsplitter");
}

void PlayerItems::OnAirJump() {
    Hellstep(player->groundPosition->Position(), 0);
}

void PlayerItems::OnDash() {
    // A quarter turn lays the downward flames level, to the side that the flipped flag picks.
    Hellstep(Position(), player->flipped ? 90 : -90);
}

void PlayerItems::OnAbility() {
    constexpr float cooldown = 4;
    Stats& stats = *Stats::instance;
    if (stats.ultimateSupport <= 0 || std::exchange(stats.droneCooldown, true)) return;
    // One drone more than there are copies: one copy calls two, two copies call three. Each runs
    // as a sequence of its own and picks its own spot.
    for (int i = 0; i < stats.ultimateSupport + 1; ++i) Start(UltimateDrone(Position()));
    CooldownShow& chips = *CooldownShow::instance;
    chips.AddCustomCooldown(chips.drone, cooldown, "DRONE");
}

void PlayerItems::BeforeGem() {
    constexpr float gainPerLuck = 5;
    const Stats& stats = *Stats::instance;
    // Each copy strikes separately, so several copies may hit different enemies.
    for (int i = 0; i < stats.cloatPickupDamage; ++i) {
        const float damage = GameManager::ScalingDamage(1, stats.luckMulti, gainPerLuck);
        Log::Info("Pick up Cloat damage scaled with a total result of: {:.1f}", damage);
        GameManager::DealDamageToRandomEnemy(damage);
    }
}

void PlayerItems::AfterGem(int value) {
    constexpr int chargePerValue = 2;
    constexpr float fullCharge = 22;
    constexpr float savedPerCopy = 2;
    Stats& stats = *Stats::instance;
    // Leaving before the tally is touched means that gems taken during the cooldown don't count
    // towards the next bomb.
    if (stats.jewelryBomb <= 0 || stats.jewerlyBombCooldown) return;
    takenGems += chargePerValue * value;
    // Each copy lowers the mark by 2. With one copy it is 20, which ten gems of value 1 reach at 2
    // apiece; with two copies it is 18, or nine gems.
    if (static_cast<float>(takenGems) < fullCharge - savedPerCopy * stats.jewelryBomb) return;
    SpawnEffect(Spawnables::instance->xpExplosion, Position());
    // Whatever went past the mark is dropped, not carried over.
    takenGems = 0;
    stats.jewerlyBombCooldown = true;
    CooldownShow::instance->AddJewerlyCooldown();
}
