#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/Convex.h"
#include "engine/scene/Layers.h"

class BodyState;
class Collider;
struct Pose;

/// What a solid collider's fixtures were made from.
struct SolidState {
    b2Body* host = nullptr;      // null while it has no fixtures
    BodyState* body = nullptr;   // the host's, unless that is `anchor`
    b2Body* anchor = nullptr;    // its own static body, when it has no `Body`
    std::vector<Convex> pieces;  // in the host's space
    Layer layer;
    float friction = 0;
    float bounciness = 0;

    static SolidState& Of(b2Fixture& fixture) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer
        return *reinterpret_cast<SolidState*>(fixture.GetUserData().pointer);
    }
};

/// Gives solid colliders their fixtures in Box2D, and makes those anew when a collider changes.
class Solids {
public:
    explicit Solids(b2World& world) : world(world) {}

    /// Bodies must be in their places by now.
    void Update(Collider& collider);
    static void Remove(Collider& collider);

private:
    b2Body& PlaceAnchor(SolidState& solid, const Pose& pose);
    bool IsUpToDate(const Collider& collider, const b2Body& host) const;
    void Build(Collider& collider, b2Body& host, const Pose& pose);

    b2World& world;
    std::vector<Convex> pieces;  // of the collider in hand
};
