/*
 * Answers questions about a collider's shape and enters it in the physics system while it runs. A
 * subclass supplies the geometry through Trace, which Pieces calls afresh with the object's
 * present pose. Bounds and OverlapsCircle work on those world-space pieces, and so does
 * ClosestPoint unless the shape has an outline of its own. OnMoved merely marks a layer as stale
 * and leaves the work for later.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Solver.h"

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("isTrigger", &Collider::isTrigger);
    schema.Field("offset", &Collider::offset);
    schema.Field("friction", &Collider::friction);
    schema.Field("bounciness", &Collider::bounciness);
    schema.Check([](const Collider& collider, Problems& problems) {
        problems.Unless(collider.friction >= 0, "friction must not be negative");
        // A value out of range differs from its clamped self: 1.2 becomes 1.
        problems.Unless(collider.bounciness == Clamp01(collider.bounciness),
                        "bounciness must be from 0 to 1");
    });
}

// Contacts ask for it for every bullet that hits, and thousands may, so the answer is kept.
Body* Collider::AttachedBody() const {
    // Both counts only grow, so their sum changes whenever either does.
    const uint32_t now = SceneObject::Relinks() + PhysicsSystem::Current().bodyChanges;
    // Null is a valid answer, so a flag and not the pointer tells whether one is stored.
    if (isBodyKnown && bodyFoundAt == now) return attachedBody;
    isBodyKnown = true;
    bodyFoundAt = now;
    attachedBody = nullptr;
    for (const SceneObject* holder = &Object(); holder && !attachedBody; holder = holder->Parent()) {
        if (Body* body = holder->Get<Body>(); body && body->IsRunning()) attachedBody = body;
    }
    return attachedBody;
}

Rect Collider::Bounds() const {
    const std::span<const Convex> pieces = Pieces();
    // An edge with fewer than two points has no pieces and gets an empty rectangle at the object's
    // place.
    if (pieces.empty()) return {Position(), Position()};
    Rect bounds = pieces.front().bounds;
    for (const Convex& piece : pieces) bounds = Enclose(bounds, piece.bounds);
    return bounds;
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    NearestPoint nearest{point};
    const std::span<const Loop> outline = Outline();
    // Shapes of adjoining pieces give an outline, because a seam between two pieces would
    // otherwise be offered as if it were an edge.
    if (outline.empty()) {
        for (const Convex& piece : Pieces()) nearest.Offer(piece.ClosestOnOutline(point));
    }
    for (const Loop& loop : outline) {
        // Starting from the last corner closes the loop.
        Vec2 from = Object().WorldPose().Apply(loop.back() + offset);
        for (const Vec2 corner : loop) {
            const Vec2 to = Object().WorldPose().Apply(corner + offset);
            nearest.Offer(ClosestOnSegment(std::exchange(from, to), to, point));
        }
    }
    return nearest.best;
}

bool Collider::OverlapsCircle(Vec2 centre, float radius) const {
    const Convex circle = Convex::Circle(centre, radius);
    return std::ranges::any_of(Pieces(), [&](const Convex& piece) {
        // The bounds are compared first, as that is cheaper than the exact test.
        return piece.bounds.Overlaps(circle.bounds) && piece.Overlaps(circle);
    });
}

void Collider::OnEnable() {
    PhysicsSystem::Current().colliders.Add(*this);
}

void Collider::OnDisable() {
    PhysicsSystem& physics = PhysicsSystem::Current();
    physics.colliders.Remove(*this);
    Solids::Remove(*this);
    physics.contacts.EndAllOf(*this);
}

void Collider::OnMoved() {
    // `filedLayer` is used because the object's own layer may have changed since the collider was
    // filed. `place` is below 0 while it is in no list.
    if (place >= 0) PhysicsSystem::Current().colliders.Of(filedLayer).MarkStale();
}

/// In the world. Good until any collider is asked again.
std::span<const Convex> Collider::Pieces() const {
    static std::vector<Convex> pieces;
    pieces.clear();
    Trace(Object().WorldPose(), pieces);
    return pieces;
}
