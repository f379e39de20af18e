#pragma once

#include <array>
#include <optional>

#include "engine/base/Math.h"

/// One piece of a collider: everything within `radius` of a point, a segment or a rectangle, its core.
struct Convex {
    Rect bounds;
    std::array<Vec2, 4> corners;  // anticlockwise
    int count;                    // 1, 2 or 4
    float radius;

    /// Where a ray enters a piece.
    struct Entry {
        float distance;
        Vec2 normal;
    };

    static Convex Circle(Vec2 centre, float radius) {
        const Vec2 reach{radius, radius};
        return {{centre - reach, centre + reach}, {centre}, 1, radius};
    }

    static Convex Capsule(Vec2 from, Vec2 to, float radius);
    /// `right` is the unit vector along its width. The signs of `size` do not matter.
    static Convex Box(Vec2 centre, Vec2 size, Vec2 right);

    bool IsWithin(float reach, Vec2 point) const;
    bool Overlaps(const Convex& other) const;
    Vec2 ClosestOnOutline(Vec2 point) const;
    /// For a ray along a unit vector that starts outside it.
    std::optional<Entry> Raycast(Vec2 origin, Vec2 direction, float length) const;

private:
    Vec2 CornerAfter(int index) const { return corners[index + 1 == count ? 0 : index + 1]; }
    bool CoreContains(Vec2 point) const;
    Vec2 ClosestOnCoreOutline(Vec2 point) const;
    bool HasCornerNear(const Convex& other) const;
    bool CoreCrosses(const Convex& other) const;
};

/// The smallest rectangle round both.
inline Rect Enclose(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point);

/// Keeps the nearest to `point` of the candidates that it is offered.
struct NearestPoint {
    Vec2 point;
    Vec2 best = point;
    float bestSquared = INFINITY;

    void Offer(Vec2 candidate) {
        const float squared = (candidate - point).LengthSquared();
        if (squared >= bestSquared) return;
        best = candidate;
        bestSquared = squared;
    }
};
