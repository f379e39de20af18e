#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Layers.h"

class Collider;

/// Where a ray first met a collider.
struct RayHit {
    Collider* collider;
    Vec2 point;
    Vec2 normal;  // the unit vector out of the surface
    float distance;
};

/// The colliders that a query found, oldest first; good until the frame ends. It borrows its memory, so
/// queries allocate nothing once the game is warm, and more may be made while it is walked.
class ColliderList {
public:
    ColliderList();
    ColliderList(ColliderList&&) = default;
    ~ColliderList();

    auto begin() const { return colliders.begin(); }
    auto end() const { return colliders.end(); }
    size_t size() const { return colliders.size(); }
    bool empty() const { return colliders.empty(); }
    Collider* operator[](size_t index) const { return colliders[index]; }

private:
    friend class ColliderIndex;
    std::vector<Collider*> colliders;
};

/// Questions about the running colliders, triggers and solids alike, where they are at this moment.
namespace Physics {

/// `direction` may have any length. A ray that starts inside a collider hits it at once, unless
/// that collider is on one of the layers that it `escapes`, as a piercing beam does its last victim.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers,
                              LayerMask escapes = {});

/// The oldest collider that touches the circle, or null.
Collider* OverlapCircle(Vec2 centre, float radius, LayerMask layers = LayerMask::All());
ColliderList OverlapCircleAll(Vec2 centre, float radius, LayerMask layers = LayerMask::All());

Collider* OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());
ColliderList OverlapPointAll(Vec2 point, LayerMask layers = LayerMask::All());

/// What holds for every body.
struct Settings {
    Vec2 gravity{0, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
};

/// May be changed at any time, and lasts through scene loads.
Settings& CurrentSettings();

}  // namespace Physics
