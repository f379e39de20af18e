// What the run's items, and the dealer's own chances, add to a hit.

#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/run/WaveHandler.h"
#include "core/unlocks/AchievementHandler.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "interface/hud/CooldownShow.h"
#include "interface/hud/DamageIndicator.h"
#include "items/pickups/GemHandler.h"
#include "player/MaskNames.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "player/abilities/Cooldown.h"
#include "player/abilities/RageBarHandler.h"
#include "player/gear/Harpoon.h"
#include "player/gear/SapSplinter.h"
#include "weapons/beams/LightningEffect.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/projectiles/Bullet.h"

namespace {

// Heals by as many points as there are copies, so three copies restore 3. While the cooldown flag
// is set, or with any ultraRegen, a hit heals nothing.
void HealByHalberd(Stats& stats) {
    constexpr float cooldown = 2;
    if (stats.blodiedAlabard <= 0 || stats.healAxeCooldown || stats.ultraRegen > 0) return;
    Player::instance->ChangeHP(stats.blodiedAlabard);
    stats.healAxeCooldown = true;
    CooldownShow::instance->AddCustomCooldown(CooldownShow::instance->healAxe, cooldown, "HealAxe");
}

/// The prism's gems carry no experience.
void ShedPrismGems(const Stats& stats, Vec2 position) {
    // Rolled separately for each copy, so five copies can shed anything from no gems to five on a
    // single hit.
    constexpr float chance = 0.1f;
    constexpr float scatter = 0.5f;
    for (float copy = 0; copy < stats.prism; ++copy) {
        if (Random::Value() > chance) continue;
        GemHandler::Spawn(*Spawnables::instance->gemS, position, scatter * Random::InsideUnitCircle()).count =
            0;
    }
}

// One roll decides for the whole group: with two copies, a roll of at most 0.2 frees all four
// souls, scattered within 2 units of the position. A failed roll leaves the cooldown flag alone,
// so the very next hit may try again.
void FreeWanderingSouls(Stats& stats, Vec2 position) {
    constexpr float chance = 0.2f;
    constexpr float soulsPerCopy = 2;
    constexpr float radius = 2;
    if (stats.wanderingSouls <= 0 || stats.wanderingSoulsCooldown || Random::Value() > chance) return;
    for (float soul = 0; soul < soulsPerCopy * stats.wanderingSouls; ++soul) {
        SpawnPooled(*Spawnables::instance->wanderingSouls, position + radius * Random::InsideUnitCircle());
    }
    stats.wanderingSoulsCooldown = true;
    CooldownShow::instance->AddWanderingSoulsCooldown();
}

// A successful roll sends one harpoon from the struck enemy towards each other enemy within 5
// units of it. Each harpoon carries three quarters of the hit, so a hit of 20 gives 15 to every
// one of them, undivided.
void ThrowHarpoons(Stats& stats, const Enemy& struck, float hitDamage) {
    constexpr float chance = 0.3f;
    constexpr float reach = 5;
    constexpr float damageShare = 0.75f;
    constexpr float cooldown = 4;
    if (stats.harpoon <= 0 || stats.harpoonsCooldown || Random::Value() > chance) return;
    for (const Ref<Enemy>& other : WaveHandler::instance->enemies) {
        if (other.Get() == &struck || Distance(other->Position(), struck.Position()) > reach) continue;
        Harpoon& harpoon = *SpawnPooled(*Spawnables::instance->harpoon, struck.Position()).Get<Harpoon>();
        harpoon.damage = damageShare * hitDamage;
        harpoon.nearbyEnemy = other.Get();
    }
    // Set even if no other enemy was in reach, so a roll won against a lone enemy still spends the
    // cooldown.
    stats.harpoonsCooldown = true;
    CooldownShow::instance->AddCustomCooldown(CooldownShow::instance->harpoons, cooldown, "Harpoon");
}

// The count rises before it is compared, so the hundredth steal is the first to reach the unlock,
// and every later one calls it again.
void CountStolenLife(Stats& stats) {
    constexpr int stealsForShark = 100;
    if (++stats.hpRecoveredFromLifesteal < stealsForShark) return;
    AchievementHandler::instance->CallAchievemetnUnlock(AchievementHandler::instance->shark);
}

// At most one strike comes of a hit, because the first success sets the flag that the loop tests.
// Further copies add rolls and strength instead: one copy gives 4 rolls, about a 68% chance, at
// strength 2; two give 8 rolls, about 90%, at strength 3.
void StrikeWithLightning(Stats& stats, Vec2 position) {
    constexpr float rollsPerCopy = 4;
    constexpr float chance = 0.25f;
    constexpr float cooldown = 2;
    for (float roll = 0; roll < rollsPerCopy * stats.lightningStrike && !stats.thunderCooldown; ++roll) {
        if (Random::Value() > chance) continue;
        const float strength = stats.lightningStrike + 1.0f;
        LightningEffect::Strike(position, strength, strength);
        stats.thunderCooldown = true;
        CooldownShow::instance->AddCustomCooldown(CooldownShow::instance->thunders, cooldown, "Thunders");
    }
}

// Any one of the four is enough for Execute.
bool IsAiling(const EnemyStatus& status) {
    return status.bleeding || status.burned || status.plagued || status.viral;
}

}  // namespace

// Takes no enemy, so nothing here may depend on who was struck. Gems fall at the point of contact,
// while souls appear around the dealer itself.
void DamageDealer::ReapRewards() const {
    Stats& stats = *Stats::instance;
    HealByHalberd(stats);
    ShedPrismGems(stats, customPosition);
    FreeWanderingSouls(stats, Position());
}

// The order matters. InflictAll and Lacerate start ailments and trim `dotType` before Execute
// looks at both. Devour reads the enemy's health, so the damage must already have been taken off
// when this is called.
void DamageDealer::AfterEnemyHit(const Hit& hit) {
    Enemy& enemy = *hit.enemy;
    StealLife();
    Stun(enemy);
    StrikeWithLightning(*Stats::instance, enemy.Position());
    InflictAll(hit);
    Lacerate(enemy);
    Claw(enemy);
    Execute(enemy);
    // Harpoons take the factor into account, whereas the effects that read `damage` directly do
    // not. With a damage of 20 and a factor of 1.1, they are given 22 to work from.
    ThrowHarpoons(*Stats::instance, enemy, hit.factor * damage);
    FeedAbility();
    Devour(enemy);
}

// Needs `bullet` to be set, since each winning roll calls it without a check. The three sources
// roll independently, so one hit can shed several hearts.
void DamageDealer::ShedHearts() const {
    constexpr float innateChance = 0.06f;
    const auto roll = [this](ptrdiff_t times, float chance) {
        for (; times > 0; --times) {
            if (Random::Value() <= chance) bullet->SpawnHeart();
        }
    };
    roll(Stats::instance->formaldehydeHeart, Stats::instance->foundHearts);
    if (Player::instance->character->maskName == MaskNames::condor) roll(1, innateChance);
    // Repeated entries add up: two HeartOnHit entries give two rolls of 6% each.
    roll(std::ranges::count(dotType, DotDamage::DotType::HeartOnHit), innateChance);
}

// An ultraRegen above 0 stops the stealing even for a dealer that ignores the cooldown.
void DamageDealer::StealLife() const {
    Stats& stats = *Stats::instance;
    if (!(stats.canLifeSteal || lifeStealIgnoreCooldown) || stats.ultraRegen > 0) return;
    // The gun counts the run's chance into its bullets' own; for any other friendly dealer it is the floor.
    const float chance = IsFriendly() ? std::max(lifesteal, stats.lifeStealChance) : lifesteal;
    // Compared with >=, so that a chance of 0 fails even when the roll is exactly 0.
    if (Random::Value() >= chance) return;
    Player::instance->ChangeHP(static_cast<float>(stats.boostLifesteal));
    CountStolenLife(stats);
    DamageIndicator::Show(DamageIndicator::Kind::Heal, 1, Player::instance->Position());
    if (stats.leechShot > 0) SapSplinter::leech->CallSplinterSpawn();
    if (stats.sanguigneCrescendo > 0) stats.IncreaseDamageOnLifesteal();
    // A dealer that ignores the cooldown must not start it either, or it would hold up the steals
    // of the others.
    if (!lifeStealIgnoreCooldown) stats.CanLifeSteal();
}

// Replaces whatever stun is left instead of adding to it, so a short stun can cut a longer one
// down. Bosses are exempt.
void DamageDealer::Stun(Enemy& enemy) const {
    if (!enemy.IsBoss() && Random::Value() < stunChance) enemy.status.stunnedDuration = stunDuration;
}

// Reach is measured from the player, not from the dealer, so a distant shot brings no claws. Two
// copies reach 5 units and slash twice at the same spot.
void DamageDealer::Claw(const Enemy& enemy) const {
    constexpr float reachPerCopy = 2.5f;
    Stats& stats = *Stats::instance;
    if (stats.claw <= 0 || !canSpawnClaws || !stats.canTrueSlash) return;
    if (Distance(Player::instance->Position(), enemy.Position()) > reachPerCopy * stats.claw) return;
    for (float copy = 0; copy < stats.claw; ++copy) {
        SpawnEffect(Spawnables::instance->slashRangeFX, enemy.Position());
    }
    stats.CanTrueSlash();
}

// Only a dealer with an empty `dotType` can execute. One that carried nothing but Shred qualifies
// on its first hit, as InflictAll has erased that entry by now.
void DamageDealer::Execute(const Enemy& enemy) const {
    constexpr float cooldown = 4;
    Stats& stats = *Stats::instance;
    if (stats.execution <= 0 || stats.executionCooldown || !IsAiling(enemy.status) || !dotType.empty())
        return;
    SpawnPooled(*Spawnables::instance->guillotine, enemy.Position());
    stats.executionCooldown = true;
    CooldownShow::instance->AddCustomCooldown(CooldownShow::instance->execution, cooldown, "Execution");
}

void DamageDealer::FeedAbility() const {
    Cooldown* charges = Cooldown::instance.Get();
    // The default of 1 takes nothing off, while 1.5 takes off half a second.
    if (charges && charges->onCooldown) charges->Shorten(reduxCooldownOnHit - 1);
    if (RageBarHandler::instance) RageBarHandler::instance->AddRage(damage);
}

// Acts only when the enemy has no health left. The swap changes `character` for the whole run of
// checks on maskName, so later hits are weighed by the new mask's rules.
void DamageDealer::Devour(const Enemy& enemy) const {
    if (!switchToMaskOnKill || enemy.hp > 0) return;
    Player::instance->character = switchToMaskOnKill;
    GameManager::instance->ShowCustomText("DEVOURED!", Position());
}
