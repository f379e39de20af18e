/*
 * Carries an enemy's death from the guard against dying twice to the removal of its object, with
 * all that the kill pays out or changes. Die sets dead, then runs its steps in a fixed order: perk
 * hooks, counts, gems, leaving the wave, remains, boss effects, drops and wave progress. The steps
 * still read this enemy's position, status and record, so Remove comes last. They write to shared
 * singletons such as Stats, WaveHandler and GameManager, which must exist by then. The gem value
 * passes from GemValue through PayReward to DropGems or to a talking object.
 */
#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/route/MapHandler.h"
#include "core/run/DifficultyHandler.h"
#include "core/run/WaveHandler.h"
#include "core/unlocks/AchievementHandler.h"
#include "enemies/BossTriggers.h"
#include "enemies/Enemy.h"
#include "enemies/ProceduralCorpse.h"
#include "engine/base/Random.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "interface/Achievements.h"
#include "interface/Dialogues/DialogueTrigger.h"
#include "interface/SaveKeys.h"
#include "interface/hud/Combo.h"
#include "interface/tutorial/TutorialHandler.h"
#include "items/drops/DropBehaviour.h"
#include "items/pickups/GemHandler.h"
#include "player/MaskNames.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "player/abilities/Cooldown.h"
#include "weapons/projectiles/Bullet.h"

namespace {

constexpr float charredPledgeChance = 0.5f;
constexpr int daggersPerStack = 3;
constexpr float daggerDamage = 4;

constexpr float almostDeadHealth = 10;
constexpr int killsForFeat = 20;
constexpr int burntBossesForDragon = 3;

// Factors on the value of the gems
constexpr float baseGemFactor = 1.2f;
constexpr float bossGemFactor = 1.35f;
constexpr float luckyGemFactor = 1.25f;
constexpr float routeGemFactor = 1.2f;
constexpr float eliteGemFactor = 2;
constexpr float comboGemFactor = 1.5f;

// Caps health plus bonus before the factors apply, so the final value can be higher: a boss at the
// cap gives 1000 * 1.35 * 1.2 = 1620.
constexpr float highestBounty = 1000;
constexpr float certainCombo = 100;
constexpr float mediumGemValue = 4;
constexpr float gemScatter = 0.5f;

constexpr float corpseForce = 2;
constexpr float fleshyHealth = 3;  // as the record counts it
constexpr float veryFleshyHealth = 6;

constexpr float survivorHealing = 0.33f;  // of another boss's health
constexpr float bossProgress = 300;
constexpr float routeProgress = 0.5f;
constexpr float arsenalMawSlowing = 0.5f;

void Unlock(const UnlockableSO* unlockable) {
    AchievementHandler::instance->CallAchievemetnUnlock(unlockable);
}

// Sums every source of chance and then rolls once. With foundHearts 0.02, luckMulti 0.1, no
// heartseeker and full health, the chance is 0.02 + 0.05 = 0.07.
void RollHeart(Vec2 position) {
    constexpr float chancePerLuck = 0.5f;
    constexpr float heartseekerChance = 0.04f;
    constexpr float chanceAtNoHealth = 0.1f;
    const Stats& stats = *Stats::instance;
    const Player& player = *Player::instance;
    float chance = stats.foundHearts + chancePerLuck * stats.luckMulti;
    if (Preferences::GetInt(SaveKeys::heartseeker) == 1) chance += heartseekerChance;
    // Adds nothing at full health and the whole 0.1 at zero.
    chance += chanceAtNoHealth * (1 - player.hp / player.hpMax);
    if (Random::Value() < chance) DropBehaviour::SpawnHeart(position);
}

// Gives 0.01 as a rule, 0.025 with the squid mask and 0.005 with the axolotl mask.
float PityPerKill() {
    constexpr float usual = 0.01f;
    constexpr float squidBonus = 0.015f;
    constexpr float axolotlMalus = 0.005f;
    const std::string& mask = Player::instance->character->maskName;
    return usual + (mask == MaskNames::squid ? squidBonus : 0) -
           (mask == MaskNames::axolotl ? axolotlMalus : 0);
}

/// Each kill without a chest makes the next likelier to drop one.
void RollChest(Vec2 position) {
    // Below zero, so at 0.01 a kill it takes five kills to climb back to 0.
    constexpr float pityAfterChest = -0.05f;
    // A reference, so both branches change the value that GameManager keeps from kill to kill.
    float& pity = GameManager::instance->weaponDropPity;
    if (Random::Value() <= pity) {
        pity = pityAfterChest;  // first, because an item chest sets its own as it appears
        SpawnPooled(*Spawnables::instance->boxDrop, position);
    } else {
        pity += PityPerKill();
    }
}

void DrainCooldown(float timers) {
    constexpr float baseShare = 0.05f;
    constexpr float sharePerTimer = 0.1f;
    Cooldown& charges = *Cooldown::instance;
    charges.Shorten((baseShare + sharePerTimer * timers) * charges.cooldownMax);
}

}  // namespace

// A dieAnimation clip calls this by name, which is how an enemy in the Dying state comes to its
// end.
void Enemy::CallDeath() {
    Die(reference->canSpawnGems);
}

void Enemy::Die(bool spawnGems) {
    if (dead || !Object().IsActive()) return;
    // Set before any step runs, so a call that leads back here returns at once and OnBossDeath
    // passes over this enemy.
    dead = true;
    RunDeathHooks();
    if (reference->spawnOnDeath) Summon(*reference->spawnOnDeath, Position());
    CountKill();
    if (const Template* explosion = reference->deathExplosion)
        Instantiate(*explosion).SetPosition(Position());
    PlaySfx(reference->dieSound);
    // Comes before the combo goes up, so the combo roll in GemValue does not yet count this kill.
    PayReward(spawnGems);
    ThrowDaggers();
    LeaveWave();
    RollHeart(Position());
    LeaveRemains();
    if (IsBoss()) OnBossDeath();
    SpawnEffect(Spawnables::instance->enemyDeathExplosion, Position());
    RollChest(Position());
    AddKillProgress();
    ++Combo::instance->combo;
    Unlock(reference->achievementOnKill);
    // Only while the guide is out: a kill before the lessons, in the hub, is none of its business.
    if (TutorialHandler::IsGiving() && !TutorialHandler::instance->killed)
        TutorialHandler::instance->CallFirstKill();
    if (Achievements::instance) Achievements::instance->TryDropLog(IsBoss(), Position());
    // GameManager runs this and not the enemy itself, which Remove is about to put away.
    if (reference->bloodSampleToDrop)
        GameManager::instance->Start(
            GameManager::instance->TryDropBlood(reference->bloodSampleToDrop, Position()));
    // For a boss this comes after OnBossDeath, which may already have called KillEnemies on the
    // same component.
    if (auto* triggers = Get<BossTriggers>()) triggers->OnDeathTrigger();
    Remove();
}

void Enemy::RunDeathHooks() {
    const Stats& stats = *Stats::instance;
    HideStatusVisuals();
    if (stats.bloodEcho > 0 && status.bleeding) {
        Player::instance->energy += stats.bloodEcho;
        GameManager::instance->ShowCustomText("BLOODY RELOAD!", Player::instance->Position());
        PlaySfx(PlaySoundGlobal::instance->reload);
    }
    if (stats.deathDrainTimer > 0) DrainCooldown(stats.deathDrainTimer);
    // Up to nine pledges give a threshold of 0 + 0.5; ten give 1 + 0.5, which no roll between 0
    // and 1 can exceed.
    if (stats.charredPledge > 0 && status.burned &&
        // NOLINTNEXTLINE(bugprone-integer-division): a whole tenth of the pledges counts, as the rule has it
        Random::Value() <= static_cast<float>(stats.charredPledge / 10) + charredPledgeChance) {
        SpawnPooled(*Spawnables::instance->burningExplosion, Position());
    }
    EndBuffs();
    // Without an onDeathSpawnEnemy the loop ends before its first pass, whatever the number says.
    for (int i = 0; onDeathSpawnEnemy && i < onDeathSpawnEnemiesNumber; ++i) SpawnEnemyInstant();
}

// Both feats need 20 kills. The tests use >=, so Unlock is called again on each later kill while
// the count stays that high.
void Enemy::CountKill() const {
    Stats& stats = *Stats::instance;
    ++stats.kills;
    ++stats.enemiesKilledWithNoDamage;
    if (Player::instance->hp <= almostDeadHealth) ++stats.enemiesKilledWhileAlmostDying;
    if (stats.enemiesKilledWhileAlmostDying >= killsForFeat) Unlock(AchievementHandler::instance->vulture);
    if (stats.enemiesKilledWithNoDamage >= killsForFeat) Unlock(AchievementHandler::instance->wolf);
}

// A talking object takes over the payment, whatever spawnGems, canSpawnGems or infatuation say.
// Otherwise all three must allow the gems.
void Enemy::PayReward(bool spawnGems) const {
    const float value = GemValue();
    if (reference->talkingObject) {
        SceneObject& speaker = Instantiate(*reference->talkingObject, graphic->Position());
        if (IsBoss()) WaveHandler::instance->lastWords.emplace_back(&speaker);
        // The cast cuts off the fraction, so 7.2 is handed over as 7.
        if (auto* trigger = speaker.GetInChildren<DialogueTrigger>())
            trigger->gemsToSpawn = static_cast<int>(value);
    } else if (spawnGems && reference->canSpawnGems && !isInfatuated) {
        DropGems(value);
    }
}

// Rounds and clamps health plus bonus first, then multiplies by each factor that applies. A plain
// enemy with a sum of 6 and no lucky roll is worth 6 * 1.2 = 7.2.
float Enemy::GemValue() const {
    // The division drops the half: difficulty 5 adds 2 before the random part.
    const int bonus = DifficultyHandler::instance->currentDifficulty / 2 + Random::Range(0, 2);
    float value = std::nearbyint(std::clamp(unscaledHP + static_cast<float>(bonus), 1.0f, highestBounty));
    if (IsBoss()) value *= bossGemFactor;
    value *= baseGemFactor;
    if (Random::Value() <= Stats::instance->luckMulti) value *= luckyGemFactor;
    if (MapHandler::IsOn(MapHandler::MapType::gem)) value *= routeGemFactor;
    if (isElite) value *= eliteGemFactor;
    // A combo of 30 gives a chance of 0.3, and from 100 on the factor is certain.
    if (Preferences::GetInt(SaveKeys::combo) >= 1 &&
        Random::Value() <= Combo::instance->combo / certainCombo) {
        value *= comboGemFactor;
    }
    return value * reference->gemsMultiplier;
}

// Pays in medium gems worth 4 and rounds the rest up to small ones: 7.2 becomes one medium gem and
// ceil(3.2) = 4 small.
void Enemy::DropGems(float value) const {
    const auto drop = [this](const Template& gem, float count) {
        for (int i = 0; i < static_cast<int>(count); ++i) {
            GemHandler::Spawn(gem, Position(), hitDirection + Random::InsideUnitCircle() * gemScatter);
        }
    };
    const float medium = std::floor(value / mediumGemValue);
    drop(*Spawnables::instance->gemS, std::ceil(value - medium * mediumGemValue));
    drop(*Spawnables::instance->gemM, medium);
}

// Two stacks throw six daggers, each from a random point within one unit and at a random angle.
// The template must carry a Bullet, since the result is used unchecked.
void Enemy::ThrowDaggers() const {
    for (int i = 0; i < daggersPerStack * Stats::instance->sacrificalDagger; ++i) {
        const Vec2 position = Position() + Random::InsideUnitCircle();
        const float angle = Random::Range(0.0f, 360.0f);
        Bullet& dagger =
            *SpawnPooled(*Spawnables::instance->sacrificalDaggerBullet, position, angle).Get<Bullet>();
        dagger.SetDamage(Stats::instance->flatDamage + daggerDamage);
    }
}

void Enemy::LeaveWave() {
    WaveHandler& waves = *WaveHandler::instance;
    // A charmed one left the wave when it changed sides.
    if (!isInfatuated) {
        // The flag only spares the kill count; the enemy still leaves the list and currentEnemies.
        if (!dontContribuiteAtWaveIncrease) ++waves.kills;
        std::erase(waves.enemies, Ref<Enemy>(this));
        --waves.currentEnemies;
    }
    waves.ApplyKill(1);
}

// Sizes the flesh by the record's hp, not by scaled health: 3 leaves one little piece, 5 one big,
// 7 two big.
void Enemy::LeaveRemains() const {
    const Spawnables& shared = *Spawnables::instance;
    SpawnEffect(shared.dust, Position());
    if (reference->corpse) {
        ProceduralCorpse::Leave(*reference->corpse, Position(), Object().LocalScale(),
                                corpseForce * hitDirection);
    }
    const Template* flesh = reference->hp > fleshyHealth ? shared.fleshBig : shared.fleshLittle;
    SpawnEffect(flesh, Position());
    if (reference->hp > veryFleshyHealth) SpawnEffect(flesh, Position());
}

// Relies on dead being set already, or the dying boss would heal itself.
void Enemy::OnBossDeath() const {
    for (Enemy& other : FindAll<Enemy>()) {
        if (other.dead || !other.IsBoss()) continue;
        other.otherBossDied = true;
        // Adds a third of hpMax without a cap here: 50 of 300 becomes 149, and a boss at full
        // health ends above hpMax.
        other.hp += survivorHealing * other.hpMax;
    }
    // The count rises only for a burned boss, because && skips the increment otherwise.
    if (status.burned && ++Stats::instance->burningBossKilled >= burntBossesForDragon) {
        Unlock(AchievementHandler::instance->dragon);
    }
    if (auto* triggers = Get<BossTriggers>(); triggers && triggers->killEnemies) triggers->KillEnemies();
}

// In an ordinary wave a kill moves the timer by 1. In a boss wave only a boss without a second
// phase record moves it, by 300. The route and arsenalMaw adjustments apply in both.
void Enemy::AddKillProgress() const {
    if (dontContribuiteAtWaveIncrease) return;
    WaveHandler& waves = *WaveHandler::instance;
    if (!waves.IsBossWave()) {
        waves.waveTimer += 1;
    } else if (IsBoss() && !reference->secondPhaseReference) {
        waves.waveTimer += bossProgress;
    }
    if (MapHandler::IsOn(MapHandler::MapType::enemies)) waves.waveTimer += routeProgress;
    if (Stats::instance->arsenalMaw > 0) waves.waveTimer -= arsenalMawSlowing;
}

// Bosses and flagged enemies are destroyed, the rest return to the pool for reuse. On that path
// destinationObj is switched off separately.
void Enemy::Remove() {
    if (IsBoss() || donGetPooledDestroy) return Destroy(Object());
    ReturnToPool(Object());
    if (destinationObj) destinationObj->SetActive(false);
}
