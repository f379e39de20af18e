/*
 * Takes enemies from the pool and prepares them for a new life. `OnCreate` looks up the parts;
 * `OnEnable` then wipes what the last life left, works out stats from `reference`, the enemy level
 * and the difficulty, and enters the enemy in `WaveHandler`'s list. Two sequences finish the job a
 * little later: `SpawnedDelay` moves it on to `Move`, and `BecomeTargettable` lifts
 * `untargettable`. `OnDisable` takes back the tick, the repeating event and the place in the list.
 * `reference` and the handlers' instances must be set before an enemy is enabled, since the stats
 * read them unchecked.
 */
#include "enemies/Enemy.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Stats.h"
#include "core/TickSystem.h"
#include "core/presentation/SimpleGlobalColor.h"
#include "core/route/MapHandler.h"
#include "core/run/DifficultyHandler.h"
#include "core/run/WaveHandler.h"
#include "enemies/DestinationHandler.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Body.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "interface/SaveKeys.h"
#include "interface/hud/BossHPBar.h"
#include "player/gear/UrnGroup.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/damage/HitReceiver.h"
#include "weapons/damage/Knockback.h"

namespace {

constexpr float healthPerPoint = 10;  // records count health in tens
constexpr float leastHealth = 5;
constexpr float ordinaryHealthFactor = 0.85f;
constexpr float fragileChance = 0.2f;
constexpr float fragileHealthFactor = 0.9f;

constexpr float eliteChance = 0.03f;
constexpr float eliteBossChance = 0.005f;
constexpr float eliteSize = 1.3f;
constexpr float eliteHealthFactor = 1.5f;
constexpr float routeHealthFactor = 2;

constexpr float hardEliteChance = 0.02f;
constexpr float hardHealthFactor = 1.33f;
constexpr float hardExtraDamage = 2;

// Seconds from its appearance
constexpr float untilMoving = 0.1f;
constexpr float untilTargettable = 0.75f;
constexpr float firstRest = 0.75f;
constexpr float bossTintSeconds = 6;

}  // namespace

Enemy* Enemy::FromPool(const Template& source, Vec2 position, std::string_view destination) {
    Enemy* enemy = SpawnPooled(source, position).Get<Enemy>();
    if (enemy) enemy->GiveDestination(destination);
    return enemy;
}

void Enemy::GiveDestination(std::string_view prefix) {
    // An enemy keeps its target object from life to life, so a reused one returns here instead of
    // making a second.
    if (destinationObj) return;
    destinationObj = &CreateObject(fmt::format("{}{}", prefix, Object().InstanceNumber()));
    destinationObj->SetPosition(Position());
    destinationObj->Add<DestinationHandler>().enemy = this;
}

void Enemy::OnCreate() {
    FindParts();
    if (!alsoSpawnThis) return;
    howManyEnemiesToSpawn = 1;
    SpawnEnemy(*alsoSpawnThis);
}

void Enemy::FindParts() {
    anim = Get<Animator>();
    rb = Get<Body>();
    pathAgent = Get<PathAgent>();
    knockback = Get<Knockback>();
    hitReceiver = Get<HitReceiver>();
    damageDealer = Get<DamageDealer>();
    if (!Get<UrnGroup>()) Object().Add<UrnGroup>();
}

void Enemy::OnEnable() {
    // Has to come first: it resets health, state and handles, and would wipe whatever the calls
    // below set.
    ForgetLastLife();
    InitialStats();
    TickSystem::OnTickAction.Subscribe<&Enemy::Tick>(*this, tick);
    spawnOrigin = Position();
    canMove = reference->canMove;
    if (pointToFollow) phaseOffset = Random::Range(0.0f, 2 * pi);
    if (kingCrown) kingCrown->SetActive(false);
    JoinWave();
    StartRepeatingEvent();
    Start(SpawnedDelay());
    spawnBlink = Start(SpawnBlinkSequence());
}

void Enemy::OnDisable() {
    tick.Cancel();
    StopRepeatingEvent();
    // Matches the duplicate check in `JoinWave`. The wave handler may already be gone, in which
    // case there is no list to leave.
    if (WaveHandler::instance) std::erase(WaveHandler::instance->enemies, Ref<Enemy>(this));
}

void Enemy::ForgetLastLife() {
    // Assigns the `EnemyLife` base alone, so the settings and found parts in `Enemy` itself
    // survive. A field that must not leak into the next life belongs in that base, where its
    // default value is restored here.
    static_cast<EnemyLife&>(*this) = {};
    status = {};
    HideStatusVisuals();
    createdEnemies.clear();
    myBuffedEnemies.clear();
}

void Enemy::JoinWave() {
    auto& living = WaveHandler::instance->enemies;
    if (std::ranges::count(living, Ref<Enemy>(this)) == 0) living.emplace_back(this);
}

void Enemy::InitialStats() {
    // Before `ScaleHealth`, which reads `isElite`.
    RollElite();
    speed = reference->moveSpeed + reference->moveSpeedPerLevel * EnemyLevel();
    ScaleHealth();
    damageFlat = ScaledDamage() + (IsHard() ? hardExtraDamage : 0);
    if (damageDealer) damageDealer->SetDamage(damageFlat);
    fatigue = firstRest;
    // Null until `GiveDestination` has run, which `FromPool` does only after spawning.
    if (destinationObj) destinationObj->SetActive(true);
    Announce();
    Start(BecomeTargettable());
}

void Enemy::RollElite() {
    // With no infection, an ordinary enemy on hard has 0.03 + 0.02 = 0.05, and a boss there 0.005
    // + 0.02 = 0.025.
    const float chance = Stats::instance->infection + (IsBoss() ? eliteBossChance : eliteChance) +
                         (IsHard() ? hardEliteChance : 0);
    isElite = Random::Value() <= chance;
    if (!isElite) return;
    Object().SetLocalScale({eliteSize, eliteSize});
    graphic->color = Color::red;
}

void Enemy::ScaleHealth() {
    // For hp 3, level 2, 0.5 per difficulty and wave level 4 this is 10 * (3 + 1 + 4) = 80. An
    // ordinary enemy then gets 68, an elite one 102. The factors multiply, so their order doesn't
    // matter.
    float health = healthPerPoint * (reference->hp + EnemyLevel() * reference->hpPerDifficulty +
                                     static_cast<float>(WaveHandler::instance->currentLevel));
    if (!IsBoss()) health *= ordinaryHealthFactor;
    if (isElite) health *= eliteHealthFactor;
    if (MapHandler::IsOn(MapHandler::MapType::enemies)) health *= routeHealthFactor;
    if (IsHard()) health *= hardHealthFactor;
    unscaledHP = reference->hp;
    // Health that comes out at zero or below is replaced by 5, so no enemy starts its life without
    // any.
    hp = hpMax = health > 0 ? health : leastHealth;

    if (Preferences::GetInt(SaveKeys::fragileSpawn) > 0 && Random::Value() <= fragileChance) {
        // Lowers `hp` but not `hpMax`: the enemy starts at 90% of a full bar, and `HealBy` can
        // fill the rest.
        hp *= fragileHealthFactor;
    }
}

float Enemy::EnemyLevel() {
    return DifficultyHandler::instance->currentEnemyLevel;
}

bool Enemy::IsHard() {
    return GameManager::instance->difficulty > 1;
}

float Enemy::ScaledDamage() const {
    return reference->damage + reference->damagePerLevel * EnemyLevel();
}

void Enemy::Announce() const {
    PlaySfx(reference->spawnSound);
    if (reference->myOST) GameManager::instance->PlayMusic(reference->myOST);
    if (IsBoss()) SimpleGlobalColor::Tween(&SimpleGlobalColor::bossFightColor, bossTintSeconds);
}

Sequence Enemy::SpawnedDelay() {
    StopAgent();
    co_await Seconds(untilMoving);
    // `InitialStats` ran before this sequence was started, so the bar is handed a boss whose
    // health is already set.
    if (IsBoss()) BossHPBar::instance->AssociateBar(*this);
    useGravity = reference->useGravity;
    if (useGravity) rb->gravityScale = reference->gravityScale;
    // `Enter` lets nothing leave `Dying`, so an enemy killed during the short wait isn't brought
    // back to moving.
    Enter(State::Move);
}

Sequence Enemy::BecomeTargettable() {
    co_await Seconds(untilTargettable);
    // An enemy that is already dying by now stays untargettable; any other can be targeted from
    // here on.
    untargettable = state == State::Dying;
}

void Enemy::StartRepeatingEvent() {
    // Clips can call this as well as `OnEnable`, and the check on the handle keeps a second loop
    // from doubling the events.
    if (!onRepeatEvent.empty() && !repeatSequence.IsRunning()) repeatSequence = Start(RepeatEventSequence());
}

Sequence Enemy::RepeatEventSequence() {
    while (true) {
        // Waits before invoking, so the first event comes one full interval after the start. The
        // loop has no exit of its own and relies on `StopRepeatingEvent`.
        co_await Seconds(repeatInterval);
        onRepeatEvent.Invoke();
    }
}
