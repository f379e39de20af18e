/*
 * Finds a target by one pass over the current wave's list, and finds none while there is no
 * WaveHandler.
 */
#include "weapons/Sight.h"

#include "core/GameLayers.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/physics/Physics.h"

Enemy* NearestEnemyInSight(Vec2 origin, Untargettable untargettable) {
    if (!WaveHandler::instance) return nullptr;
    Enemy* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const auto& listed : WaveHandler::instance->enemies) {
        Enemy* enemy = listed.Get();
        if (!enemy || (enemy->untargettable && untargettable == Untargettable::Skip)) continue;
        const Vec2 towards = enemy->Position() - origin;
        const float distance = towards.Length();
        // The cheap distance test comes first, so a ray is cast only at an enemy that would beat
        // the best so far.
        if (distance >= least || Physics::Raycast(origin, towards, distance, Layers::ground)) continue;
        nearest = enemy;
        least = distance;
    }
    return nearest;
}
