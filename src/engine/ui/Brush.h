#pragma once

#include <span>

#include "engine/render/Painter.h"

/// The side of a line that `normal` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

/// Paints rectangles that are given in the space of one interface object.
class Brush {
public:
    static constexpr size_t maxCuts = 2;

    Brush(Painter& painter, const Pose& pose, float opacity)
        : painter(&painter), pose(pose), opacity(opacity) {}

    /// Paints only what lies in all of `cuts`.
    void Paint(Picture picture, const Rect& area, const Rect& texels, Color color,
               std::span<const HalfPlane> cuts = {}) const;

    /// A brush that paints the same things, moved by `shift` and all in one colour.
    Brush Echo(Vec2 shift, Color color) const;

private:
    Painter* painter;
    Pose pose;
    float opacity;
    std::optional<Color> onlyColor;
};
