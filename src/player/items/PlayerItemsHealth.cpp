// The items that answer dodges, wounds, healing and low health.

#include "core/Conjurer.h"
#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "interface/hud/CooldownShow.h"
#include "player/Player.h"
#include "player/gear/ItemShooters.h"
#include "player/gear/SapSplinter.h"
#include "player/items/PlayerItems.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/gun/Weapon.h"
#include "weapons/projectiles/BulletSpawner.h"
#include "weapons/projectiles/CurvedMover.h"

namespace {

// An integer on purpose, so that FragmentedShield divides it into whole degrees.
constexpr int fullTurn = 360;

float RandomAngle() {
    return Random::Value() * fullTurn;
}

// The three bonuses move together, and a negative amount takes back what an equal positive one
// gave.
void Quicken(float amount) {
    Stats& stats = *Stats::instance;
    stats.agilityMulti += amount;
    stats.jumpMulti += amount;
    stats.firerateMultiplier += amount;
}

// Each dodge starts a sequence of its own, so boosts overlap: two quick dodges give 0.4 until the
// first runs out. The length is fixed when the wait begins, three seconds with one copy, and the
// amount is constant, so copies gained meanwhile can't unbalance what is taken off.
Sequence PhantomCore() {
    constexpr float boost = 0.2f;
    constexpr float baseSeconds = 2;  // and one more for each copy
    Quicken(boost);
    co_await Seconds(baseSeconds + Stats::instance->phantomOrb);
    Quicken(-boost);
}

void Retorsion(Vec2 position) {
    const float copies = Stats::instance->retorsion;
    // Needed because the loop makes one more than the copies, and so would still spawn one at
    // zero.
    if (copies <= 0) return;
    for (int i = 0; i < copies + 1; ++i)
        SpawnPooled(*Spawnables::instance->ritorsion, position, RandomAngle());
}

void FragmentedShield(Vec2 position) {
    constexpr int shardsPerCopy = 4;
    const int shards = shardsPerCopy * static_cast<int>(Stats::instance->bulletsExplosionOnDamage);
    // Also keeps the division below from dividing by zero.
    if (shards <= 0) return;
    auto& ring =
        *SpawnPooled(*Spawnables::instance->fragmentedShield, position, RandomAngle()).Get<BulletSpawner>();
    // Two copies give 8 shards 45 degrees apart. Four give 16 at 22 degrees, cut from 22.5, so the
    // ring covers 352 degrees and its last gap is 8 degrees wider.
    ring.bulletsToShoot = shards;
    // NOLINTNEXTLINE(bugprone-integer-division): whole degrees, as the rule has it
    ring.addAngle = static_cast<float>(fullTurn / shards);
}

void UsedBandages(Player& player) {
    constexpr float baseChance = 0.1f;
    constexpr float chancePerLuck = 0.5f;
    constexpr float health = 5;
    const Stats& stats = *Stats::instance;
    // Luck sets the chance, and further copies add nothing: a luckMulti of 1 gives 60%, and from
    // 1.8 upwards it can't fail.
    if (stats.bandages <= 0 || Random::Value() > baseChance + chancePerLuck * stats.luckMulti) return;
    player.ChangeHP(health);
    SpawnEffect(Spawnables::instance->bandagesFX, player.Position());
}

void CrownOfThorns() {
    constexpr float damage = 4;
    constexpr float gainPerLuck = 3;
    const Stats& stats = *Stats::instance;
    // Each copy is a hit of its own on a random enemy, so the damage may be spread.
    for (int i = 0; i < stats.crown; ++i)
        GameManager::DealDamageToRandomEnemy(
            GameManager::ScalingDamage(damage, stats.luckMulti, gainPerLuck));
}

void ThrowRazor(const Player& player) {
    constexpr float baseDamage = 4;
    constexpr float healthShare = 0.1f;
    constexpr float speedError = 0.25f;
    SceneObject& razor = Instantiate(*Spawnables::instance->razors, player.Position());
    // With an hpMax of 50 this is 4 + 5 = 9.
    razor.Get<DamageDealer>()->SetDamage(baseDamage + healthShare * player.hpMax);
    const SceneObject* target = Weapon::instance->nearestEnemy.Get();
    // With no enemy near, the razor still flies, with the target and speed its template gave it.
    if (!target) return;
    CurvedMover& mover = *razor.Get<CurvedMover>();
    // The target is a new object left where the enemy stands now, so it doesn't move along with
    // the enemy.
    mover.target = &CreateObject("CustomTarget");
    mover.target->SetPosition(target->Position());
    // Up to a quarter slower or faster, so razors thrown by the same wound don't travel as one.
    mover.speed *= Random::Range(1 - speedError, 1 + speedError);
}

void PulmonaryBloom(const Player& player) {
    constexpr float baseDamage = 4;
    constexpr float damagePerCopy = 2;
    constexpr float healthShare = 0.25f;
    constexpr float cooldown = 8;
    Stats& stats = *Stats::instance;
    // WatchLowHealth calls this every frame while health is low, so this flag is what holds it to
    // one bloom per cooldown.
    if (stats.pulmonaryBlossom <= 0 || std::exchange(stats.pulmonaryBlossomCooldown, true)) return;
    SceneObject& bloom = *SpawnEffect(Spawnables::instance->pulmonaryBloom, player.Position());
    // One copy and an hpMax of 50 give 4 + 2 + 12.5 = 18.5.
    bloom.Get<DamageDealer>()->SetDamage(baseDamage + damagePerCopy * stats.pulmonaryBlossom +
                                         healthShare * player.hpMax);
    CooldownShow& chips = *CooldownShow::instance;
    chips.AddCustomCooldown(chips.pulmonaryBlossom, cooldown, "Pulmonary Blossom");
}

void DeadKingCrown(const Player& player) {
    constexpr float healthShare = 0.125f;
    constexpr float cooldown = 20;
    Stats& stats = *Stats::instance;
    if (stats.deadkingCrown <= 0 || std::exchange(stats.deadkingCrownCooldown, true)) return;
    // Each copy strikes all enemies once more, for an eighth of maximum health: 6.25 a time at an
    // hpMax of 50.
    for (int i = 0; i < stats.deadkingCrown; ++i)
        GameManager::DealDamageToAllEnemies(healthShare * player.hpMax, Spawnables::instance->skullFX);
    CooldownShow& chips = *CooldownShow::instance;
    chips.AddCustomCooldown(chips.deadKingCrown, cooldown, "Deadking Crown");
}

/// Adds to a tally, and empties it again if that takes it past the limit.
bool Overflows(float& tally, float amount, float limit) {
    tally += amount;
    // Reaching the limit exactly isn't enough. With a limit of 1.5, a tally of 1.4 and 0.3 more
    // makes 1.7, which returns true and starts again from 0, so the surplus is lost and one large
    // amount still counts once.
    if (tally <= limit) return false;
    tally = 0;
    return true;
}

}  // namespace

void PlayerItems::OnDodge() {
    constexpr float healthPerRegeneration = 2;
    Stats& stats = *Stats::instance;
    if (stats.phantomOrb > 0) Start(PhantomCore());
    if (stats.spiritualConversion > 0) stats.IncreaseFirerateDodge();
    if (stats.spiritualRegeneration > 0)
        player->ChangeHP(healthPerRegeneration * stats.spiritualRegeneration);
    Retorsion(Position());
    if (stats.etherealDisplacement > 0) Conjurer::instance->CallEtherealDisplacement();
}

void PlayerItems::OnHurt() {
    constexpr int baseRounds = 2;  // and one more for each pierced barrel
    Stats& stats = *Stats::instance;
    // One barrel gives three rounds, two give four. The check is needed because the base rounds
    // would otherwise come without the item.
    if (stats.piercedBarrel > 0) player->energy += baseRounds + stats.piercedBarrel;
    FragmentedShield(Position());
    UsedBandages(*player);
    CrownOfThorns();
    // The damage bonus is applied once for each candle.
    for (int i = 0; i < stats.ritualCandle; ++i) stats.IncreaseDamageOnHit();
    for (int i = 0; i < stats.serratedRazors; ++i) ThrowRazor(*player);
}

void PlayerItems::OnHeal(float amount) {
    constexpr float healedShare = 0.4f;
    const Stats& stats = *Stats::instance;
    if (stats.primordialSkulls > 0) SkullBulletHandler::instance->IncreaseShot(amount);
    // Ownership is tested first, so healing from before the item was gained isn't tallied. At an
    // hpMax of 50 it takes more than 20 points healed.
    if (stats.vitalDestruction > 0 && Overflows(restoredLife, amount, healedShare * player->hpMax))
        Instantiate(*Spawnables::instance->vitalDestruction, Position());
}

void PlayerItems::OnRegenerate(float amount) {
    constexpr float healthPerSplinter = 1.5f;
    constexpr float healthPerEcho = 6;
    constexpr float echoDamage = 6;
    const Stats& stats = *Stats::instance;
    // Unlike in OnHeal, the tally comes first and so runs without the item too. Swapping the two
    // conditions would stop that.
    if (Overflows(regennedHp, amount, healthPerSplinter) && stats.sapSplinter > 0)
        SapSplinter::instance->CallSplinterSpawn();
    // A tally of its own, since each is emptied at a different mark.
    if (!Overflows(regennedHpOther, amount, healthPerEcho)) return;
    for (int i = 0; i < stats.verdantEcho; ++i) GameManager::DealDamageToAllEnemies(echoDamage);
}

void PlayerItems::WatchLowHealth() {
    if (player->hp <= player->hpMax / 2) {
        PulmonaryBloom(*player);
        DeadKingCrown(*player);
    }
    // Called at any health, because it also has to take its bonus off once the player has
    // recovered.
    ClutchRewind();
}

void PlayerItems::ClutchRewind() {
    constexpr float lowHealth = 0.3f;
    constexpr float bonusPerCopy = 0.2f;
    Stats& stats = *Stats::instance;
    if (player->hp > lowHealth * player->hpMax) {
        // Takes off the stored amount instead of working it out again, so copies gained in the
        // meantime leave nothing behind. The exchange leaves 0, which makes the subtraction
        // harmless on the frames that follow.
        stats.cooldownMulti -= std::exchange(clutchBonus, 0);
    } else if (stats.clutchRewind > 1 && clutchBonus == 0) {
        // A bonus of 0 means that none is on, which keeps this from adding one every frame. Two
        // copies give 0.4.
        clutchBonus = bonusPerCopy * stats.clutchRewind;
        stats.cooldownMulti += clutchBonus;
    }
}
