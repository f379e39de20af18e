#pragma once

#include "engine/base/Math.h"

/// A placement in the plane: scale first, then rotation, then position. A negative scale mirrors.
struct Pose {
    Vec2 position;
    float rotation = 0;  // degrees
    Vec2 right{1, 0};    // the unit vector of `rotation`
    Vec2 scale{1, 1};

    bool IsMirrored() const { return (scale.x < 0) != (scale.y < 0); }

    /// From this pose's own space to the space it is placed in.
    Vec2 Apply(Vec2 point) const { return position + (point * scale).TurnedBy(right); }

    Vec2 Unapply(Vec2 point) const {
        const Vec2 scaled = (point - position).TurnedBy({right.x, -right.y});
        return {scale.x != 0 ? scaled.x / scale.x : 0, scale.y != 0 ? scaled.y / scale.y : 0};
    }

    /// Where `child`, given in this pose's space, ends up. Uneven scales stretch it but never shear it.
    Pose Place(const Pose& child) const {
        const float turn = IsMirrored() ? -1.0f : 1.0f;
        return {.position = Apply(child.position),
                .rotation = rotation + turn * child.rotation,
                .right = Vec2{child.right.x, turn * child.right.y}.TurnedBy(right),
                .scale = scale * child.scale};
    }
};
