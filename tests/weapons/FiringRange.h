#pragma once

#include "core/Spawn.h"
#include "core/Stats.h"
#include "enemies/Enemy.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Body.h"
#include "support/TestGame.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/gun/Weapon.h"
#include "weapons/projectiles/Bullet.h"

/// The real game with the player on a floor high above the hub, where nothing else is in the way.
class FiringRange : public TestGame {
public:
    static constexpr Vec2 origin{0, 100};  // the height of the gun
    static constexpr float dummyHealth = 1000;

    explicit FiringRange(std::string_view templates = {}, std::string_view records = {})
        : TestGame({.yaml = fmt::format("{}{}{}{}", ownRecords, records, ownTemplates, templates)}) {
        Wake();
        Spawn("range_floor", origin - Vec2{0, 0.9f});
        Player::instance->PlaceAt(origin + Vec2{0, 0.11f});
        Stats::instance->critChanceMulti = 0;
        RunSeconds(0.5f);
    }

    /// A real enemy that stays where it is put, from `origin`, and outlives any test.
    Enemy& Dummy(Vec2 offset) {
        Enemy& enemy = SpawnEnemy("dummy", origin + Vec2{0, 50});
        enemy.hp = enemy.hpMax = dummyHealth;
        enemy.status.stunnedDuration = 1000;
        enemy.pathAgent->SetEnabled(false);
        enemy.rb->SetEnabled(false);
        enemy.Object().SetPosition(origin + offset);
        return enemy;
    }

    Bullet& Shoot(std::string_view name, Vec2 offset, float angle = 0) {
        return *SpawnPooled(Find<Template>(name), origin + offset, angle).Get<Bullet>();
    }

    /// Takes the bullets in flight out of it. Their values last until they are reused.
    static std::vector<Bullet*> Catch() {
        std::vector<Bullet*> caught;
        for (Bullet& bullet : FindAll<Bullet>()) caught.push_back(&bullet);
        for (Bullet* bullet : caught) bullet->Object().SetActive(false);
        return caught;
    }

    static std::vector<float> CatchAngles() {
        std::vector<float> angles;
        for (const Bullet* bullet : Catch()) angles.push_back(DeltaAngle(0, bullet->Object().Rotation()));
        std::ranges::sort(angles);
        return angles;
    }

private:
    static constexpr std::string_view ownRecords = R"(
records:
  dummy: {extends: weeper, regen: 0}
)";
    static constexpr std::string_view ownTemplates = R"(
templates:
  dummy: {extends: weeper, Enemy: {reference: dummy}}
  range_floor: {tag: Ground, layer: Ground, BoxCollider: {size: [4, 1]}}
  range_wall: {tag: Ground, layer: Ground, BoxCollider: {size: [0.5, 8]}}
)";
};

inline auto AnglesNear(const std::vector<float>& angles) {
    return testing::Pointwise(testing::FloatNear(0.1f), angles);
}
