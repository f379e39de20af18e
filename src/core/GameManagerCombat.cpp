/*
 * Holds the manager's combat helpers, which are static and pick their targets either from the
 * whole scene or from the wave's list. Damage goes through each enemy's HitReceiver, so an enemy
 * without one is skipped.
 */
#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "weapons/damage/HitReceiver.h"
#include "weapons/gun/BulletManager.h"
#include "weapons/gun/Weapon.h"
#include "weapons/projectiles/Bullet.h"

Enemy* GameManager::FindNearestEnemy(Vec2 origin) {
    Enemy* nearest = nullptr;
    float nearestSquared = std::numeric_limits<float>::infinity();
    for (Enemy& enemy : FindAll<Enemy>()) {
        const float squared = (enemy.Position() - origin).LengthSquared();
        // Squared distances order enemies just as true ones do, without a root. On a tie the enemy
        // found first is kept.
        if (squared >= nearestSquared) continue;
        nearest = &enemy;
        nearestSquared = squared;
    }
    return nearest;
}

// Without a target the object keeps its rotation.
void GameManager::RotateToTarget(SceneObject& object, const SceneObject* target) {
    if (target) object.SetRotation((target->Position() - object.Position()).Angle());
}

void GameManager::DealDamageToRandomEnemy(float damage) {
    const auto& enemies = WaveHandler::instance->enemies;
    if (enemies.empty()) return;
    const Enemy* enemy = Random::Pick(enemies).Get();
    if (HitReceiver* receiver = enemy ? enemy->Get<HitReceiver>() : nullptr)
        receiver->ApplyHit(damage, false);
}

void GameManager::DealDamageToAllEnemies(float damage, const Template* effect) {
    // Deaths change the list, and may set off another call of this, so each call stacks its own copy here.
    static std::vector<LifeRef<Enemy>> victims;
    // Marks where this call's share begins. If the outer call holds 3 victims, a nested one starts
    // at 3, adds its own and cuts the list back to 3 when done.
    const size_t first = victims.size();
    for (const Ref<Enemy>& enemy : WaveHandler::instance->enemies) victims.emplace_back(enemy.Get());

    // Goes by index because a nested call may grow the vector and move its elements, which would
    // break iterators.
    for (size_t i = first; i < victims.size(); ++i) {
        HitReceiver* receiver = victims[i] ? victims[i]->Get<HitReceiver>() : nullptr;
        if (!receiver) continue;
        // Read before the hit, which may kill the enemy, so that the effect still appears where it
        // stood.
        const Vec2 position = receiver->Position();
        receiver->ApplyHit(damage, false);
        SpawnEffect(effect, position);
    }
    victims.resize(first);
}

void GameManager::ApplyBulletProperties(Bullet& bullet) {
    if (!Weapon::instance) return;
    const auto& rounds = BulletManager::instance->allBullets;
    const int index = Weapon::instance->currentBulletShot;
    // An index outside the list leaves the bullet's properties as they were.
    if (index >= 0 && index < std::ssize(rounds)) bullet.bulletProperties = rounds[index].appliedProperties;
}

SceneObject* GameManager::SpawnWithRotation(const Template& source, Vec2 position, const Enemy* target) {
    if (!target) {
        Log::Warning("SpawnWithRotation: Enemy target is null.");
        return nullptr;
    }
    return &SpawnPooled(source, position, (target->Position() - position).Normalized().Angle());
}
