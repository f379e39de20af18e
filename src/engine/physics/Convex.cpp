/*
 * Computes overlaps, nearest points and ray hits for shapes made of a core widened by a radius.
 * The core is a point for a disc, a segment for a capsule and four corners for a box. Overlaps
 * works from distances to corners and from crossing edges, while Raycast tests the widened edges
 * and the circles round the corners. Box corners run anticlockwise, so the outside of an edge is
 * on its right, which EnterEdge and CoreContains depend on. Ray directions must have length 1.
 */
#include "engine/physics/Convex.h"

namespace {

/// Positive when `point` lies to the left of the line from `from` through `to`.
float Side(Vec2 from, Vec2 to, Vec2 point) {
    return Dot((to - from).Perpendicular(), point - from);
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Strict, so segments that merely touch or lie along each other do not count; HasCornerNear
    // finds those.
    return Side(a, b, c) * Side(a, b, d) < 0 && Side(c, d, a) * Side(c, d, b) < 0;
}

/// Only the side to the right of the edge stops a ray.
std::optional<Convex::Entry> EnterEdge(Vec2 from, Vec2 to, float radius, Vec2 origin, Vec2 direction) {
    constexpr float overhang = 0.0001f;  // so that rounding lets no ray through the seam of two pieces
    const Vec2 along = (to - from).Normalized();
    const Vec2 normal = -along.Perpendicular();
    const float approach = -Dot(direction, normal);
    // Height over the widened edge. For an edge from (-1, -1) to (1, -1), radius 0 and a ray going
    // up from (0, -3), the normal is (0, -1), the height 2 and the approach 1, so the distance is
    // 2.
    const float height = Dot(origin - from, normal) - radius;
    if (approach <= 0 || height < -overhang) return std::nullopt;

    const float distance = std::max(height, 0.0f) / approach;
    const float position = Dot(origin + direction * distance - from, along);
    if (position < -overhang || position > Distance(from, to) + overhang) return std::nullopt;
    return Convex::Entry{distance, normal};
}

std::optional<Convex::Entry> EnterCircle(Vec2 centre, float radius, Vec2 origin, Vec2 direction) {
    const float ahead = Dot(centre - origin, direction);
    const float aside = Dot(centre - origin, direction.Perpendicular());
    if (ahead < 0 || std::abs(aside) >= radius) return std::nullopt;

    // With the centre 10 ahead and 3 aside and a radius of 5, the ray enters at 10 - sqrt(25 - 9)
    // = 6. A start inside, short of the centre, gives 0.
    const float distance = std::max(ahead - std::sqrt(radius * radius - aside * aside), 0.0f);
    return Convex::Entry{distance, (origin + direction * distance - centre).Normalized()};
}

}  // namespace

Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    const float lengthSquared = (to - from).LengthSquared();
    // A segment without length would lead to a division by 0.
    return lengthSquared == 0 ? from : Lerp(from, to, Dot(point - from, to - from) / lengthSquared);
}

Convex Convex::Capsule(Vec2 from, Vec2 to, float radius) {
    return {Enclose(Circle(from, radius).bounds, Circle(to, radius).bounds), {from, to}, 2, radius};
}

Convex Convex::Box(Vec2 centre, Vec2 size, Vec2 right) {
    // Absolute sizes keep the corners anticlockwise when the object is mirrored.
    const Vec2 across = right * (std::abs(size.x) / 2);
    const Vec2 up = right.Perpendicular() * (std::abs(size.y) / 2);
    // Half the extent of the turned box: 2 by 2 at 45 degrees reaches about 1.41 each way.
    const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {{centre - reach, centre + reach},
            {centre - across - up, centre + across - up, centre + across + up, centre - across + up},
            4,
            0};
}

bool Convex::IsWithin(float reach, Vec2 point) const {
    const float limit = radius + reach;
    // Distance to the outline is not enough: the middle of a 4 by 4 box is 2 away from it.
    // Comparing squares saves a root.
    return CoreContains(point) || (ClosestOnCoreOutline(point) - point).LengthSquared() <= limit * limit;
}

bool Convex::Overlaps(const Convex& other) const {
    if (count == 1) return other.IsWithin(radius, corners[0]);
    if (other.count == 1) return IsWithin(other.radius, other.corners[0]);
    // Corners catch touching and containment. Two long boxes crossed like a plus have no corner
    // near the other, so their edges are tested too.
    return HasCornerNear(other) || other.HasCornerNear(*this) || CoreCrosses(other);
}

Vec2 Convex::ClosestOnOutline(Vec2 point) const {
    const Vec2 onCore = ClosestOnCoreOutline(point);
    // The outline lies one radius out from the core towards the point, even if the point is within
    // the rounding.
    return onCore + (point - onCore).Normalized() * radius;
}

std::optional<Convex::Entry> Convex::Raycast(Vec2 origin, Vec2 direction, float length) const {
    std::optional<Entry> first;
    const auto offer = [&](const std::optional<Entry>& entry) {
        if (entry && entry->distance <= (first ? first->distance : length)) first = entry;
    };
    for (int i = 0; i < count; ++i) {
        // A capsule's second edge leads back from its second corner to its first, so the two face
        // opposite ways and both long sides can be hit.
        if (count > 1) offer(EnterEdge(corners[i], CornerAfter(i), radius, origin, direction));
        if (radius > 0) offer(EnterCircle(corners[i], radius, origin, direction));
    }
    return first;
}

bool Convex::CoreContains(Vec2 point) const {
    // A point or a segment has no inside.
    if (count < 4) return false;
    for (int i = 0; i < count; ++i) {
        if (Side(corners[i], CornerAfter(i), point) < 0) return false;
    }
    return bounds.Contains(point);  // a box without area has no sides to be outside of
}

Vec2 Convex::ClosestOnCoreOutline(Vec2 point) const {
    if (count == 1) return corners[0];
    if (count == 2) return ClosestOnSegment(corners[0], corners[1], point);
    NearestPoint nearest{point};
    for (int i = 0; i < count; ++i) nearest.Offer(ClosestOnSegment(corners[i], CornerAfter(i), point));
    return nearest.best;
}

bool Convex::HasCornerNear(const Convex& other) const {
    // IsWithin adds the other's radius to this one, so both roundings count.
    return std::any_of(corners.begin(), corners.begin() + count,
                       [&](Vec2 corner) { return other.IsWithin(radius, corner); });
}

bool Convex::CoreCrosses(const Convex& other) const {
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < other.count; ++j) {
            if (SegmentsCross(corners[i], CornerAfter(i), other.corners[j], other.CornerAfter(j)))
                return true;
        }
    }
    return false;
}
