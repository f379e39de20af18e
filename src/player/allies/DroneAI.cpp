/*
 * Steers and fires a drone. A frame moves a target object, which the path agent flies to, onto the
 * nearest enemy or a roaming point near the player, and starts a burst if none is running. Burst
 * waits for an enemy, shoots through the spawner and rests. The shared allDrones list lets roaming
 * drones keep their goals apart. Drones can come from a pool, so enabling and disabling must leave
 * the state ready for reuse.
 */
#include "player/allies/DroneAI.h"

#include "core/Spawn.h"
#include "core/Stats.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/navigation/PathAgent.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"
#include "weapons/projectiles/BulletSpawner.h"

namespace {

constexpr float flightSpeed = 3;
constexpr float variation = 0.2f;
constexpr int roamingTries = 5;
constexpr float tiltPerUnit = 15;  // degrees
constexpr float steepestTilt = 15;
constexpr float tiltPerFrame = 0.1f;  // the share of the way
constexpr float lookoutInterval = 0.05f;
constexpr float bulletLifetime = 6;

// Holding that gun cuts the pause by a quarter, from 3 to 2.25 seconds; with no gun it stays as it
// is.
float CooldownFactor() {
    constexpr float withPuppeteer = 0.75f;
    const WeaponSO* gun = Weapon::instance->weapon;
    return gun && gun->weaponName == "The Puppeteer" ? withPuppeteer : 1;
}

}  // namespace

void DroneAI::Describe(Schema<DroneAI>& schema) {
    schema.Field("moveTowardsEnemies", &DroneAI::moveTowardsEnemies);
    schema.Field("rotateTowardsEnemies", &DroneAI::rotateTowardsEnemies);
    schema.Field("distanceToStayFromPlayer", &DroneAI::distanceToStayFromPlayer);
    schema.Field("movementRangeAroundPlayer", &DroneAI::movementRangeAroundPlayer);
    schema.Field("separationDistance", &DroneAI::separationDistance);
    schema.Field("positionAdjustmentRange", &DroneAI::positionAdjustmentRange);
    schema.Field("mySpawner", &DroneAI::mySpawner);
    schema.Field("repeatShot", &DroneAI::repeatShot);
    schema.Field("shootRepeatTimer", &DroneAI::shootRepeatTimer);
    schema.Field("shootCooldown", &DroneAI::shootCooldown);
    schema.Field("speed", &DroneAI::speed);
    schema.Field("damage", &DroneAI::damage);
    schema.Field("scalingMultiplier", &DroneAI::scalingMultiplier);
}

void DroneAI::Vary() {
    distanceToStayFromPlayer *= Random::Range(1 - variation, 1 + variation);
    speed *= Random::Range(1 - variation, 1 + variation);
}

void DroneAI::Die() {
    Discard(Object());
}

void DroneAI::OnEnable() {
    // Made once and kept for later use from the pool, then moved to the drone so that it does not
    // set off for an old goal.
    if (!targ) targ = &CreateObject("DroneTarget");
    targ->SetPosition(Position());
    if (auto* pathAgent = Get<PathAgent>()) {
        pathAgent->target = targ;
        pathAgent->maxSpeed = flightSpeed;
    }
    if (!mySpawner) mySpawner = Object().GetInChildren<BulletSpawner>();
    allDrones.emplace_back(this);
}

void DroneAI::OnDisable() {
    StopAllSequences();
    // Stopping the sequences cuts Burst off before it clears this flag, and a drone enabled again
    // with it set would not fire.
    isShooting = false;
    std::erase(allDrones, Ref<DroneAI>(this));
}

void DroneAI::OnDestroy() {
    // The target is an object of its own and would otherwise outlive the drone.
    if (targ) Destroy(*targ);
}

void DroneAI::OnFrame() {
    if (!Player::instance || !targ) return;
    if (const SceneObject* enemy = moveTowardsEnemies ? NearestEnemy() : nullptr) {
        targ->SetPosition(enemy->Position());
    } else {
        const Vec2 player = Player::instance->Position();
        targ->SetPosition(RoamingPoint(player));
        Object().SetLocalScale({player.x < Position().x ? -1.0f : 1.0f, 1});
    }
    if (rotateTowardsEnemies) Tilt();
    if (!isShooting) Start(Burst());
}

const SceneObject* DroneAI::NearestEnemy() const {
    const auto& enemies = WaveHandler::instance->enemies;
    const auto nearest = std::ranges::min_element(
        enemies, {}, [this](const Ref<Enemy>& enemy) { return Distance(Position(), enemy->Position()); });
    return nearest == enemies.end() ? nullptr : &(*nearest)->Object();
}

Vec2 DroneAI::RoamingPoint(Vec2 centre) const {
    Vec2 point = centre + Random::InsideUnitSphere() * movementRangeAroundPlayer;
    // Up to five nudges of at most 1.5 units; after that a crowded point is accepted.
    for (int i = 0; i < roamingTries && IsCrowded(point); ++i)
        point += Random::InsideUnitCircle() * positionAdjustmentRange;
    return point;
}

bool DroneAI::IsCrowded(Vec2 point) const {
    return std::ranges::any_of(allDrones, [&](const Ref<DroneAI>& other) {
        // Compares goals and not positions, since the drones may still be on their way.
        return other.Get() != this && other->targ &&
               Distance(other->targ->Position(), point) < separationDistance;
    });
}

void DroneAI::Tilt() {
    const Vec2 offset = Position() - targ->Position();
    if (offset == Vec2{}) return;
    // Half a unit to the side leans it 7.5 degrees, and 1 unit or more gives the full 15. A frame
    // closes a tenth of the gap: from 0 towards 15 that is 1.5 degrees, then 2.85.
    const float goal = std::clamp(offset.x * tiltPerUnit, -steepestTilt, steepestTilt);
    Object().SetRotation(LerpAngle(Object().Rotation(), goal, tiltPerFrame));
}

Sequence DroneAI::Burst() {
    isShooting = true;
    const float cooldown = shootCooldown * CooldownFactor();
    // Fires at least once even if repeatShot is 0. Each shot waits for an enemy, so a burst can
    // pause midway and resume.
    for (int shots = std::max(1, repeatShot); shots > 0; --shots) {
        while (!NearestEnemy()) co_await Seconds(lookoutInterval);
        Shoot();
        co_await Seconds(shootRepeatTimer);
    }
    co_await Seconds(cooldown);
    isShooting = false;
}

void DroneAI::Shoot() const {
    if (!mySpawner) return;
    mySpawner->lifeTime = bulletLifetime;
    mySpawner->speed = speed;
    // With 3 soul manipulation, the defaults give 2 + 3 * 1 = 5.
    mySpawner->damage = damage + Stats::instance->soulManipulation * scalingMultiplier;
    mySpawner->CustomShoot();
}
