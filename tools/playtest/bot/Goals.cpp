#include "playtest/bot/Goals.h"

#include "core/GameLayers.h"
#include "core/Stats.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "items/pickups/GemHandler.h"
#include "player/Player.h"
#include "playtest/bot/Loot.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"
#include "weapons/projectiles/Bullet.h"

namespace {

constexpr float costPerUnitAway = 1;  // dearer than any detour, so that the bot goes all the way
constexpr float costWithoutGem = 1.2f;
constexpr float costWithoutLoot = 4;
constexpr float costWithoutShot = 5;
constexpr float costPerUnitOutOfRange = 0.3f;
constexpr float costPerUnitTooClose = 0.8f;
constexpr float comfortableDistance = 3;
constexpr float usedShareOfRange = 0.9f;
constexpr float hereRadius = 0.5f;      // the foothold that the player stands on
constexpr Vec2 gemReach{0.6f, 3.2f};    // sideways, and up with a jump
constexpr Vec2 lootReach{0.35f, 3.2f};  // it sinks to whoever waits below

const Template* ShotOf(const Weapon& gun) {
    const WeaponSO& record = *gun.weapon;
    return record.bullet.empty() ? nullptr : record.bullet.front();
}

/// The radius of the round's tip, as boosts swell it.
float ShotTip(const Weapon& gun) {
    const Template* shot = ShotOf(gun);
    const auto* tip = shot ? shot->Get<CircleCollider>() : nullptr;
    return tip ? tip->radius * gun.sizeBoost * Stats::instance->bSize : 0;
}

/// As wide as the round, for one that the ground stops; a beam or a round that passes through is a line.
float ShotWidth(const Weapon& gun) {
    const Template* shot = ShotOf(gun);
    const Bullet* bullet = shot ? shot->Get<Bullet>() : nullptr;
    return bullet && !bullet->laser && bullet->dieOnImpact ? ShotTip(gun) : 0;
}

/// How far the gun's shot gets before it fades or stops, as its flight works it out, and the width of its
/// tip. The gun fires at anything within its range, which boosts can stretch well beyond that.
float ShotReach(const Weapon& gun) {
    constexpr float step = 0.01f;     // of flight time
    constexpr float stopped = 0.05f;  // of the speed that it set off with, where a slowing shot ends
    const WeaponSO& record = *gun.weapon;
    const Template* shot = ShotOf(gun);
    const Bullet* bullet = shot ? shot->Get<Bullet>() : nullptr;
    if (!bullet || bullet->laser || !bullet->useRbSpeed || record.speed <= 0) return gun.Range();

    // As the gun loads it.
    const Stats& stats = *Stats::instance;
    const float setOff = record.speed * stats.bulletSpeed;
    float decay = record.speedDecay;
    float lifetime = record.lifeTime;
    bool endsWhenStopped = bullet->affectedBySpeed && bullet->maxSlowDownAndRestart <= 0;
    bool staysStopped = bullet->capSpeed;
    if (gun.expandingBullet > 0) lifetime *= 1.5f;
    if (gun.isBoomerang) {
        decay += setOff;
        lifetime *= 2.2f;
        endsWhenStopped = false;
    }
    if (gun.isFloatingBullet) {
        decay = 0.85f * setOff;
        lifetime *= 3;
        endsWhenStopped = false;
        staysStopped = true;
    }
    decay += gun.speedDecayBoost;
    lifetime *= gun.lifeTimeBoost;
    const float launch = setOff * gun.speedBoost * stats.bulletSpeed;

    float speed = launch;
    float flown = 0;
    float farthest = 0;
    for (float left = lifetime; left > 0; left -= step) {
        speed -= decay * step;
        if (staysStopped) speed = std::max(speed, 0.0f);
        if (endsWhenStopped && std::abs(speed) <= stopped * launch) break;
        flown += speed * step;
        farthest = std::max(farthest, flown);
    }
    return farthest + ShotTip(gun);
}

/// A round as wide as `tip` gets from `from` to the body at `to`: the line that the gun sees along may slip
/// under a low block that the round itself clips.
bool IsShotClear(Vec2 from, Vec2 to, float tip) {
    constexpr float bodyDepth = 0.2f;  // that any body stands out from its middle, where a round meets it
    const Vec2 towards = to - from;
    const float distance = towards.Length();
    if (Physics::Raycast(from, towards, distance, Layers::ground)) return false;
    if (tip <= 0 || distance <= bodyDepth) return true;
    const Vec2 side = towards.Perpendicular() * (tip / distance);
    return std::ranges::none_of(std::array{side, -side}, [&](Vec2 edge) {
        return Physics::Raycast(from + edge, towards, distance - bodyDepth, Layers::ground).has_value();
    });
}

/// How far a place is from the nearest part of an enemy that a round can strike, which on a large boss is
/// well short of its middle.
float DistanceToBody(const Enemy& enemy, Vec2 place) {
    float nearest = Distance(place, enemy.Position());
    enemy.Object().ForEachInChildren<Collider>([&](const Collider& part) {
        if (part.Object().layer != Layers::enemy) return;  // what it senses with is no target
        nearest = std::min(nearest, Distance(place, part.ClosestPoint(place)));
    });
    return nearest;
}

float CostOfAim(Vec2 place) {
    const Weapon& gun = *Weapon::instance;
    // The gun fires at a middle within its range, and its round has to reach no further than the body's edge.
    const float range = gun.Range() * usedShareOfRange;
    const float reach = ShotReach(gun) * usedShareOfRange;
    const float tip = ShotWidth(gun);
    // Where it stands, the gun itself says what it sees: from the hand, under a low ledge, that may be less
    // than a line from the body would. Its rounds leave from the muzzle.
    const bool isHere = Distance(place, Player::instance->Position()) < hereRadius;
    const Vec2 muzzle = gun.shootingPoint->Position();
    float best = std::numeric_limits<float>::infinity();
    float crowding = 0;
    for (const Ref<Enemy>& enemy : WaveHandler::instance->enemies) {
        if (!enemy || enemy->state == Enemy::State::Dying) continue;
        const Vec2 towards = enemy->Position() - place;
        const float distance = towards.Length();
        const bool isSeen =
            isHere ? gun.nearestEnemy.Get() == &enemy->Object() && IsShotClear(muzzle, enemy->Position(), tip)
                   : IsShotClear(place, enemy->Position(), tip);
        const float toEdge = DistanceToBody(*enemy, place);
        const bool hasShot = distance < range && toEdge < reach && isSeen;
        best = std::min(best, hasShot ? 0 : costWithoutShot + toEdge * costPerUnitOutOfRange);
        crowding += std::max(0.0f, std::min(comfortableDistance, reach) - toEdge) * costPerUnitTooClose;
    }
    return std::isinf(best) ? 0 : best + crowding;
}

/// A thing counts as in reach when nothing solid lies between, not even the plank that it rests on; and a
/// thing that lies on anything above the place, even on the very corner of a plank, will not sink to it.
bool Reaches(Vec2 place, Vec2 reach, std::span<const Vec2> things) {
    constexpr float restingHeight = 0.15f;  // of a thing's middle, short of what it lies on
    constexpr float thingRadius = 0.3f;     // of a dropped thing's body
    constexpr float aboveThePlace = 0.5f;
    return std::ranges::any_of(things, [&](Vec2 thing) {
        const Vec2 offset = thing - place;
        const float clearance = std::max(offset.Length() - restingHeight, 0.0f);
        const bool isPropped =
            offset.y > aboveThePlace &&
            Physics::OverlapCircle(thing - Vec2{0, restingHeight}, thingRadius, Layers::ground);
        return std::abs(offset.x) < reach.x && offset.y > -1 && offset.y < reach.y && !isPropped &&
               !Physics::Raycast(place, offset, clearance, Layers::ground);
    });
}

}  // namespace

std::vector<float> CostsOfReaching(std::span<const Vec2> footholds, Vec2 destination) {
    return CostsOfReaching(footholds, Rect{destination, destination});
}

std::vector<float> CostsOfReaching(std::span<const Vec2> footholds, const Rect& area) {
    std::vector<float> costs;
    for (const Vec2 place : footholds)
        costs.push_back(Distance(place, area.ClosestPoint(place)) * costPerUnitAway);
    return costs;
}

std::vector<float> CostsInFight(std::span<const Vec2> footholds) {
    std::vector<Vec2> gems;
    for (const GemHandler& gem : FindAll<GemHandler>()) gems.push_back(gem.Position());
    const std::vector<Vec2> loot = WantedLoot();

    // A gem is worth a short run in a fight, and any run in a lull.
    const float greed = WaveHandler::instance->enemies.empty() ? costWithoutShot : costWithoutGem;
    std::vector<float> costs;
    for (const Vec2 place : footholds) {
        const float aim = CostOfAim(place);
        float cost = Reaches(place, gemReach, gems) ? std::min(aim, greed / 2) : aim + greed;
        if (!loot.empty()) cost = Reaches(place, lootReach, loot) ? 0 : cost + costWithoutLoot;
        costs.push_back(cost);
    }
    return costs;
}
