/*
 * Passes the game's queries to the collider index of the current PhysicsSystem, and lends each
 * result list its memory from a pool. Point queries are circles of radius 0, and those for one
 * collider take the first of the full list.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

namespace {

constexpr size_t roomyListSize = 256;

std::vector<std::vector<Collider*>> spareLists;  // all empty

}  // namespace

ColliderList::ColliderList() {
    // A new buffer is made only while all earlier ones are on loan, so a query made inside the
    // loop over another settles at two.
    if (spareLists.empty()) spareLists.emplace_back().reserve(roomyListSize);
    colliders = std::move(spareLists.back());
    spareLists.pop_back();
}

ColliderList::~ColliderList() {
    colliders.clear();
    // A list that was moved from has no buffer left, and pooling it would make a later query
    // allocate.
    if (colliders.capacity() > 0) spareLists.push_back(std::move(colliders));
}

namespace Physics {

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers,
                              LayerMask escapes) {
    constexpr float longest = 100000;  // an endless ray would have no end to compute
    return PhysicsSystem::Current().colliders.Raycast(origin, direction.Normalized(),
                                                      std::min(distance, longest), layers, escapes);
}

Collider* OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    const ColliderList found = OverlapCircleAll(centre, radius, layers);
    return found.empty() ? nullptr : found[0];
}

ColliderList OverlapCircleAll(Vec2 centre, float radius, LayerMask layers) {
    return PhysicsSystem::Current().colliders.Overlapping(Convex::Circle(centre, radius), layers);
}

Collider* OverlapPoint(Vec2 point, LayerMask layers) {
    return OverlapCircle(point, 0, layers);
}

ColliderList OverlapPointAll(Vec2 point, LayerMask layers) {
    return OverlapCircleAll(point, 0, layers);
}

Settings& CurrentSettings() {
    return PhysicsSystem::Current().settings;
}

}  // namespace Physics
