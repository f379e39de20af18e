/*
 * Turns circles, boxes, capsules and edges into world-space Convex pieces. Trace places the
 * offset, or an edge's points, through the pose, and sizes end up as absolute values, so a
 * mirrored object still gets a proper shape. The schema checks apply to described values, while
 * code can set the public fields to anything.
 */
#include "engine/physics/Colliders.h"

#include "engine/content/Schema.h"
#include "engine/physics/Convex.h"

namespace {

float LargerFactor(Vec2 scale) {
    // A scale of (-3, 2) gives 3.
    return std::max(std::abs(scale.x), std::abs(scale.y));
}

template <class Shape>
void CheckSize(const Shape& shape, Problems& problems) {
    problems.Unless(shape.size.x > 0 && shape.size.y > 0, "size must be above 0 both ways");
}

}  // namespace

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Include<Collider>();
    schema.Field("radius", &CircleCollider::radius);
    schema.Check([](const CircleCollider& circle, Problems& problems) {
        problems.Unless(circle.radius > 0, "radius must be above 0");
    });
}

void CircleCollider::Trace(const Pose& pose, std::vector<Convex>& pieces) const {
    pieces.push_back(Convex::Circle(pose.Apply(offset), std::abs(radius) * LargerFactor(pose.scale)));
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Include<Collider>();
    schema.Field("size", &BoxCollider::size);
    schema.Check(CheckSize);
}

void BoxCollider::Trace(const Pose& pose, std::vector<Convex>& pieces) const {
    // Mirroring can make this size negative; Convex::Box takes its absolute value.
    pieces.push_back(Convex::Box(pose.Apply(offset), size * pose.scale, pose.right));
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Include<Collider>();
    schema.Field("size", &CapsuleCollider::size);
    schema.Check(CheckSize);
}

void CapsuleCollider::Trace(const Pose& pose, std::vector<Convex>& pieces) const {
    const float width = std::abs(size.x * pose.scale.x);
    const float height = std::abs(size.y * pose.scale.y);
    // The longer side gives the axis. Unscaled, a size of 0.5 by 1 puts the centres 0.25 above and
    // below the middle with a radius of 0.25, so the full height is 0.5 + 0.5 = 1. Equal sides put
    // both centres in one place, which makes a disc.
    const Vec2 axis = width > height ? pose.right : pose.right.Perpendicular();
    const Vec2 toEnd = axis * (std::abs(width - height) / 2);
    const Vec2 centre = pose.Apply(offset);
    pieces.push_back(Convex::Capsule(centre - toEnd, centre + toEnd, std::min(width, height) / 2));
}

void EdgeCollider::Describe(Schema<EdgeCollider>& schema) {
    schema.Include<Collider>();
    schema.Field("points", &EdgeCollider::points);
    schema.Field("thickness", &EdgeCollider::thickness);
    schema.Check([](const EdgeCollider& edge, Problems& problems) {
        problems.Unless(edge.thickness >= 0, "thickness must not be negative");
    });
}

void EdgeCollider::SetPoints(std::span<const Vec2> newPoints) {
    points.assign(newPoints.begin(), newPoints.end());
    // New points change the shape without moving the object, so the layer has to be marked stale
    // from here.
    OnMoved();
}

void EdgeCollider::Trace(const Pose& pose, std::vector<Convex>& pieces) const {
    const float radius = std::abs(thickness) / 2 * LargerFactor(pose.scale);
    // Three points make two capsules, whose round ends fill the joint. Starting at 1 also makes an
    // empty list yield no pieces.
    for (size_t i = 1; i < points.size(); ++i) {
        pieces.push_back(
            Convex::Capsule(pose.Apply(points[i - 1] + offset), pose.Apply(points[i] + offset), radius));
    }
}
