/*
 * Turns each solid collider into Box2D fixtures on a host, which is its Body's twin or else a
 * static anchor of its own. An update traces the collider into pieces in the host's space,
 * compares these and its other settings with what the present fixtures were made from, and builds
 * anew only on a difference. The member `pieces` is filled by that trace and read by both the
 * comparison and the build, so they must follow it.
 */
#include "engine/physics/Solids.h"

#include "engine/physics/Body.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float leastSize = 2 * b2_linearSlop;  // Box2D cannot work with anything thinner

/// Adds the fixtures of one collider to its host.
struct FixtureMaker {
    SolidState& solid;
    b2Body& host;

    void Add(const b2Shape& shape) {
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.density = 1;
        definition.friction = solid.friction;
        definition.restitution = solid.bounciness;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&solid);
        host.CreateFixture(&definition);
        // Set only once a fixture exists, so a collider whose pieces are all too small keeps a
        // null host.
        solid.host = &host;
    }

    void AddCircle(Vec2 centre, float radius) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(centre);
        circle.m_radius = radius;
        Add(circle);
    }

    /// Box2D wraps a polygon in a skin, which is taken off here so that it rests where it is drawn.
    void AddBox(Vec2 centre, Vec2 across, float height) {
        // With Box2D's default skin of 0.01, a size of 1 gives a half of 0.49, and the skin makes
        // up the rest. A size of 0 is raised to the least that works.
        const auto half = [](float size) { return std::max(size / 2 - b2_polygonRadius, leastSize); };
        b2PolygonShape box;
        box.SetAsBox(half(across.Length()), half(height), ToBox2D(centre), std::atan2(across.y, across.x));
        Add(box);
    }

    void AddEdge(Vec2 from, Vec2 to) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToBox2D(from), ToBox2D(to));
        Add(edge);
    }

    void AddPiece(const Convex& piece) {
        const auto& [a, b, c, d] = piece.corners;
        if (piece.count == 4) {
            if (Distance(a, c) >= leastSize) AddBox((a + c) / 2, b - a, Distance(a, d));
            return;
        }
        const bool isLong = piece.count == 2 && Distance(a, b) >= leastSize;
        // Too thin for a circle: a long piece becomes a bare edge, and a mere dot gets no fixture.
        if (piece.radius < leastSize) {
            if (isLong) AddEdge(a, b);
            return;
        }
        AddCircle(a, piece.radius);
        if (!isLong) return;
        AddCircle(b, piece.radius);
        // Slimmer than the ends, so that its corners catch on nothing.
        AddBox((a + b) / 2, b - a, 2 * (piece.radius - b2_linearSlop));
    }

    void AddLoop(std::span<const Vec2> corners, Vec2 offset, const Pose& pose) {
        std::vector<b2Vec2> points;
        for (const Vec2 corner : corners) points.push_back(ToBox2D(pose.Apply(corner + offset)));
        const auto areTooClose = [](b2Vec2 a, b2Vec2 b) { return b2Distance(a, b) < leastSize; };
        if (std::ranges::adjacent_find(points, areTooClose) != points.end()) return;
        // A chain collides on one side only, which the order of its points decides. Mirroring
        // turns that order round, so it is turned back here.
        if (pose.IsMirrored()) std::ranges::reverse(points);

        b2ChainShape chain;
        chain.CreateLoop(points.data(), static_cast<int>(points.size()));
        Add(chain);
    }
};

void RemoveFixtures(SolidState& solid) {
    if (!solid.host) return;
    for (b2Fixture* next = solid.host->GetFixtureList(); next;) {
        // The next one is fetched first, since destroying a fixture frees it. The host may also
        // carry fixtures of other colliders, which must stay.
        b2Fixture* fixture = std::exchange(next, next->GetNext());
        if (&SolidState::Of(*fixture) == &solid) solid.host->DestroyFixture(fixture);
    }
    if (solid.body) solid.body->NoteShapeChanged();
    solid.host = nullptr;
}

/// `pose` as seen from a host, which has no scale of its own.
Pose RelativeTo(const Pose& host, const Pose& pose) {
    // The inverse of the host's turn. For a host turned by 90 degrees, `right` is (0, 1), and a
    // collider 2 above it comes out at (2, 0).
    const Vec2 unturn{host.right.x, -host.right.y};
    return {.position = (pose.position - host.position).TurnedBy(unturn),
            .rotation = pose.rotation - host.rotation,
            .right = pose.right.TurnedBy(unturn),
            .scale = pose.scale};
}

/// Rounding moves a piece a little as its body travels, which is no reason to make it anew.
bool AreAlike(const Convex& a, const Convex& b) {
    constexpr float tolerance = 0.001f;
    const auto areNear = [](Vec2 p, Vec2 q) { return (p - q).LengthSquared() < tolerance * tolerance; };
    return std::abs(a.radius - b.radius) < tolerance && std::ranges::equal(a.corners, b.corners, areNear);
}

}  // namespace

void Solids::Update(Collider& collider) {
    if (collider.isTrigger) return Remove(collider);
    if (!collider.solid) collider.solid = std::make_unique<SolidState>();
    SolidState& solid = *collider.solid;

    const Body* body = collider.AttachedBody();
    const Pose& pose = collider.Object().WorldPose();
    // Without a body the collider is its own reference, so position and rotation come out as zero.
    // Moving it then moves only the anchor and leaves the fixtures as they are.
    const Pose relative = RelativeTo(body ? body->Object().WorldPose() : pose, pose);
    b2Body& host = body ? BodyState::Of(*body).Twin() : PlaceAnchor(solid, pose);
    pieces.clear();
    collider.Trace(relative, pieces);
    if (IsUpToDate(collider, host)) return;

    // Must come before `solid.body` changes, because it tells the former body that its shape
    // changed.
    RemoveFixtures(solid);
    solid.body = body ? &BodyState::Of(*body) : nullptr;
    Build(collider, host, relative);
}

void Solids::Remove(Collider& collider) {
    if (!collider.solid) return;
    RemoveFixtures(*collider.solid);
    // The pointer is cleared along with the body, so that a later update makes a new anchor.
    if (b2Body* anchor = std::exchange(collider.solid->anchor, nullptr))
        anchor->GetWorld()->DestroyBody(anchor);
}

b2Body& Solids::PlaceAnchor(SolidState& solid, const Pose& pose) {
    if (!solid.anchor) {
        const b2BodyDef definition;
        solid.anchor = world.CreateBody(&definition);
    }
    const float angle = pose.rotation * radiansPerDegree;
    if (FromBox2D(solid.anchor->GetPosition()) != pose.position || solid.anchor->GetAngle() != angle) {
        solid.anchor->SetTransform(ToBox2D(pose.position), angle);
    }
    return *solid.anchor;
}

bool Solids::IsUpToDate(const Collider& collider, const b2Body& host) const {
    const SolidState& solid = *collider.solid;
    // `solid.pieces` is renewed only in `Build`, so changes are measured from the shape as built,
    // and many tiny ones still add up to a rebuild.
    return solid.host == &host && solid.layer == collider.filedLayer && solid.friction == collider.friction &&
           solid.bounciness == collider.bounciness && std::ranges::equal(solid.pieces, pieces, AreAlike);
}

void Solids::Build(Collider& collider, b2Body& host, const Pose& pose) {
    SolidState& solid = *collider.solid;
    solid.pieces = pieces;
    solid.layer = collider.filedLayer;
    solid.friction = collider.friction;
    solid.bounciness = collider.bounciness;

    FixtureMaker maker{solid, host};
    const std::span<const Collider::Loop> outline = collider.Outline();
    // Loops are raw corners that still need offset and pose, while the pieces were traced into the
    // host's space already. With an outline, the pieces serve only to notice changes.
    for (const Collider::Loop& loop : outline) maker.AddLoop(loop, collider.offset, pose);
    if (outline.empty()) {
        for (const Convex& piece : pieces) maker.AddPiece(piece);
    }
    if (solid.body) solid.body->NoteShapeChanged();
}
