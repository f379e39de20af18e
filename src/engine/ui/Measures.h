#pragma once

#include "engine/base/Math.h"

class Reader;
struct YamlNode;

/// The size of one pixel of a sprite or a font on a canvas.
inline constexpr int canvasUnitsPerPixel = 4;

/// A place in a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
/// Content writes `[x, y]` or a name: `top_left`, `top`, `centre`, `right` and so on.
struct Spot : Vec2 {
    Spot(float x = 0.5f, float y = 0.5f) : Vec2{x, y} {}

    Vec2 In(const Rect& area) const { return area.min + area.Size() * *this; }
};

/// The part of its parent that a box holds on to. Along an axis on which it has a length, the box stretches.
/// Content writes a `Spot`, `[left, bottom, right, top]`, or a name such as `stretch` or `stretch_top`.
struct Anchor : Rect {
    Anchor() : Rect{Spot(), Spot()} {}
};

/// Room at each side of a rectangle. Content writes one number, `[sides, ends]` or
/// `[left, bottom, right, top]`.
struct Insets {
    Vec2 low;   // left and bottom
    Vec2 high;  // right and top

    Vec2 Total() const { return low + high; }
    Rect Within(const Rect& area) const { return {area.min + low, area.max - high}; }
    bool operator==(const Insets&) const = default;
};

/// Room between neighbours. Content writes one number or `[across, down]`.
struct Spacing : Vec2 {};

void ReadValue(Reader& reader, const YamlNode& node, Spot& spot);
void ReadValue(Reader& reader, const YamlNode& node, Anchor& anchor);
void ReadValue(Reader& reader, const YamlNode& node, Insets& insets);
void ReadValue(Reader& reader, const YamlNode& node, Spacing& spacing);

/// The largest rectangle of the shape of `size` that fits in the middle of `area`.
Rect FitInside(const Rect& area, Vec2 size);
/// The middle of a picture of `size` that has the shape of `shape`, cut evenly from the sides that overflow
/// it.
Rect CropToShape(Vec2 size, Vec2 shape);
