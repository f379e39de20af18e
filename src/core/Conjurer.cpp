/*
 * Spawns hazards, helpers and effects for the player's powers, with numbers from Stats and targets
 * from WaveHandler's list or a search of the scene. Two endless sequences start on the first frame
 * and reread the stats as they go, so a power gained later takes effect without a restart. Timed
 * helpers run as sequences of their own. What they spawn may be gone after a wait, so it is held
 * by LifeRef and tested before use. Stats, Spawnables, WaveHandler and Player must exist by the
 * time these methods run.
 */
#include "core/Conjurer.h"

#include "core/GameLayers.h"
#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/run/LevelSO.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTeleporter.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "interface/hud/CooldownShow.h"
#include "player/Player.h"
#include "player/gear/Harpoon.h"
#include "player/gear/SpawnObjectHandler.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/damage/HitReceiver.h"

namespace {

// Null when the list is empty and also when the picked reference no longer leads to an enemy, so
// callers test the result. The empty check comes first because there would be nothing to pick
// from.
Enemy* RandomEnemy() {
    const auto& enemies = WaveHandler::instance->enemies;
    return enemies.empty() ? nullptr : Random::Pick(enemies).Get();
}

Sequence RandomThunderSpawn() {
    constexpr float betweenStorms = 3;
    constexpr float betweenStrikes = 0.12f;
    while (true) {
        // This wait stands outside the inner loop so that a count of zero still suspends;
        // otherwise the endless loop would never yield. With a count of 3, the strikes take 0.36
        // seconds and storms start 3.36 seconds apart.
        co_await Seconds(betweenStorms);
        for (int i = 0; i < Stats::instance->thunderPowerUpCount; ++i) {
            Conjurer::SpawnObjectToRandomEnemy(*Spawnables::instance->thunder);
            co_await Seconds(betweenStrikes);
        }
    }
}

Sequence LendDrone(const Template* kind, Vec2 position, float seconds) {
    const LifeRef<SceneObject> drone = &SpawnPooled(*kind, position);
    SpawnEffect(Spawnables::instance->dust, position);
    co_await Seconds(seconds);
    // The drone may be gone before its time is up, and then there is neither a position for the
    // dust nor an object to give back.
    if (!drone) co_return;
    SpawnEffect(Spawnables::instance->dust, drone->Position());
    ReturnToPool(*drone);
}

// A spot passes when no enemy damage dealer is nearer than 3 units, exactly 3 being enough, and no
// ground lies within half a unit of it.
bool IsSafe(Vec2 spot) {
    constexpr float safeDistance = 3;
    constexpr float room = 0.5f;
    for (const DamageDealer& dealer : FindAll<DamageDealer>()) {
        if (dealer.isEnemy && Distance(dealer.Position(), spot) < safeDistance) return false;
    }
    return !Physics::OverlapCircle(spot, room, Layers::ground);
}

Vec2 FindRefuge(Vec2 fallback) {
    constexpr int tries = 30;
    const EnemyTeleporter& box = *EnemyTeleporter::instance;
    for (int i = 0; i < tries; ++i) {
        // Each axis gets its own random share of the teleporter's range. From (-8, -4) to (8, 4),
        // the values 0.75 and 0.5 give the spot (4, 0).
        const Vec2 spot =
            box.minRange + (box.maxRange - box.minRange) * Vec2{Random::Value(), Random::Value()};
        if (IsSafe(spot)) return spot;
    }
    // Thirty failed tries end the search, so a crowded arena cannot hang the frame.
    return fallback;
}

void TearRifts(Vec2 position) {
    for (int i = 0; i < Stats::instance->etherealDisplacement; ++i)
        SpawnEffectOrPooled(*Spawnables::instance->etherealDisplacement, position);
}

Sequence EtherealDisplacement() {
    constexpr float delay = 0.1f;
    TearRifts(Player::instance->Position());
    // The refuge is chosen before the delay. If none is found, the player is put back where they
    // stood at this moment, even if they have moved since.
    const Vec2 refuge = FindRefuge(Player::instance->Position());
    co_await Seconds(delay);
    Player::instance->PlaceAt(refuge);
    TearRifts(refuge);
}

}  // namespace

void Conjurer::Describe(Schema<Conjurer>& schema) {
    schema.Field("kingCrownIcon", &Conjurer::kingCrownIcon).Required();
}

void Conjurer::OnFirstFrame() {
    Start(RandomThunderSpawn());
    Start(SelectiveVampirism());
}

void Conjurer::SpawnObjectToRandomEnemy(const Template& source) {
    if (const Enemy* enemy = RandomEnemy(); enemy && enemy->IsRunning())
        SpawnEffectOrPooled(source, enemy->Position());
}

void Conjurer::SpawnDrone(const Template& drone, Vec2 position, float seconds) {
    Start(LendDrone(&drone, position, seconds));
}

void Conjurer::SpawnSlashes(int numberOfSlash, Vec2 position, float interval) {
    auto& spawner = *SpawnPooled(*Spawnables::instance->slashSpawner, position).Get<SpawnObjectHandler>();
    spawner.maxSpawns = numberOfSlash;
    spawner.spawnInterval = interval;
}

// Searches the scene instead of the wave's list, so crowned allies, which Crown takes off that
// list, draw a tentacle too. After three guns each tentacle deals 7.
void Conjurer::SquidTentacles() {
    constexpr float reach = 5;
    constexpr int baseDamage = 4;  // and one more for each gun picked up
    const Vec2 centre = Player::instance->Position();
    for (Enemy& enemy : FindAll<Enemy>()) {
        if (Distance(centre, enemy.Position()) > reach) continue;
        Harpoon& tentacle = *SpawnPooled(*Spawnables::instance->squidTentacle, centre).Get<Harpoon>();
        tentacle.damage = static_cast<float>(baseDamage + Stats::instance->pickedUpWeapons);
        tentacle.nearbyEnemy = &enemy;
    }
}

Sequence Conjurer::SelectiveVampirism() {
    constexpr float rest = 4;  // seconds, as are the next two
    constexpr float stalking = 3;
    constexpr float betweenBites = 0.2f;
    constexpr float baseDamage = 0.8f;
    constexpr int baseBites = 5;
    constexpr float bitesPerLifeSteal = 5;
    while (true) {
        const Stats& stats = *Stats::instance;
        if (stats.selectiveVampirism >= 1 && !WaveHandler::instance->isInPile) {
            if (WaveHandler::instance->enemies.empty()) {
                // Yields for one frame before trying again, since a bare continue would spin
                // forever within this frame. It also skips the long rest, so the stalking begins
                // soon after enemies appear.
                co_await NextFrame();
                continue;
            }
            // With selectiveVampirism at 2 and lifeStealChance at 0.4, each bite deals 1.2 and
            // there are 5 + 2 + 2 = 9 bites, spread over 1.8 seconds.
            const float damage = baseDamage + stats.lifeStealChance;
            const int bites =
                baseBites + stats.selectiveVampirism + RoundToInt(bitesPerLifeSteal * stats.lifeStealChance);
            co_await Seconds(stalking);
            // Picked only after the stalking, because the list may have changed meanwhile. A null
            // victim skips the loop, and a victim that dies ends it early.
            const LifeRef<Enemy> victim = RandomEnemy();
            for (int i = 0; i < bites && victim; ++i) {
                Drain(*victim, damage);
                co_await Seconds(betweenBites);
            }
            // Hidden, not destroyed: Drain shows the same effect again at the next bite. It is
            // still null if no bite has ever landed.
            if (tempFXVamp) tempFXVamp->SetActive(false);
        }
        co_await Seconds(rest);
    }
}

// The one effect is made at the first bite and then moved from victim to victim. Everything that
// reads the victim's position comes before the hit, which may kill it.
void Conjurer::Drain(Enemy& victim, float damage) {
    constexpr float health = 0.2f;
    if (!tempFXVamp) tempFXVamp = &Instantiate(*Spawnables::instance->urnFX, victim.Position());
    tempFXVamp->SetActive(true);
    tempFXVamp->SetPosition(victim.Position());
    GameManager::RotateToTarget(*tempFXVamp, &Player::instance->Object());
    if (!GameManager::instance->dialogueStarted) victim.Get<HitReceiver>()->ApplyHit(damage, false);
    Player::instance->ChangeHP(health);
}

void Conjurer::TrySpawnFriendly() {
    const WaveHandler& waves = *WaveHandler::instance;
    if (waves.isInPile || waves.Level().mediumEnemies.empty()) return;
    // One pick serves both allies, so they are of the same kind, though each sequence finds its
    // own spot. The check above ensures that there is something to pick.
    const Template* kind = Random::Pick(waves.Level().mediumEnemies);
    Start(FriendlySpawnSequence(kind));
    Start(FriendlySpawnSequence(kind));
}

Sequence Conjurer::FriendlySpawnSequence(const Template* kind) {
    constexpr float warningSeconds = 0.83f;
    constexpr float baseSeconds = 4.5f;
    constexpr float secondsPerRegen = 3;
    // Around the player, but never inside the floor that the player stands on.
    const Vec2 spot = Enemy::FreeSpotNear(Player::instance->Position());
    SpawnEffect(Spawnables::instance->spawnFXFriendly, spot);
    co_await Seconds(warningSeconds);

    const LifeRef<Enemy> ally = Enemy::FromPool(*kind, spot, Enemy::summonedDestination);
    SpawnEffect(Spawnables::instance->spawnEXP, spot);
    Crown(*ally);
    // The stay is fixed when the ally arrives, so later changes to regenFlat do not alter it. A
    // regenFlat of 0.5 gives 4.5 + 1.5 = 6 seconds.
    co_await Seconds(baseSeconds + secondsPerRegen * Stats::instance->regenFlat);

    if (!ally) co_return;
    SpawnEffect(Spawnables::instance->spawnEXP, ally->Position());
    ReturnToPool(ally->Object());
}

void Conjurer::Crown(Enemy& ally) const {
    constexpr Vec2 brow{0, 0.3f};
    constexpr float baseDamage = 5;
    // A pooled enemy keeps the crown of an earlier life, hidden.
    if (!ally.kingCrown)
        ally.kingCrown = &Instantiate(*kingCrownIcon, ally.Position() + brow, 0, &ally.graphic->Object());
    ally.kingCrown->SetActive(true);
    ally.isInfatuated = ally.untargettable = true;
    if (ally.damageDealer) ally.damageDealer->canCollide = false;  // its touch is meant for the player
    ally.damageFlat = baseDamage + Stats::instance->soulManipulation;
    // Off this list, the ally is not chosen by RandomEnemy, nor struck by the GameManager methods
    // that damage the wave.
    std::erase(WaveHandler::instance->enemies, Ref<Enemy>(&ally));
}

void Conjurer::CallEtherealDisplacement() {
    constexpr float cooldown = 4;
    // Sets the flag and reads its old value in one step, so a call during the cooldown changes
    // nothing and only the first one goes on.
    if (std::exchange(Stats::instance->etherealDisplacementCooldown, true)) return;
    etherealDisplacement.Stop();
    etherealDisplacement = Start(EtherealDisplacement());
    CooldownShow& chips = *CooldownShow::instance;
    chips.AddCustomCooldown(chips.etherealDisplacement, cooldown, "Ethereal Displacement");
}
