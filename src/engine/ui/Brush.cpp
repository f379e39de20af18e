/*
 * Turns a rectangle into a polygon, trims it by each cut, and only then applies the pose, so cuts
 * are given in the same space as the rectangle. The result goes to the painter as quads.
 */
#include "engine/ui/Brush.h"

namespace {

/// What is left of a quad; each cut adds at most one corner.
struct Polygon {
    std::array<Vertex, 4 + Brush::maxCuts> corners;
    size_t count = 0;

    void Add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
};

Polygon Cut(const Polygon& whole, const HalfPlane& kept) {
    Polygon rest;
    for (size_t i = 0; i < whole.count; ++i) {
        const Vertex& from = whole.corners[i];
        const Vertex& to = whole.corners[(i + 1) % whole.count];
        const float fromDepth = Dot(from.position - kept.point, kept.normal);
        const float toDepth = Dot(to.position - kept.point, kept.normal);
        if (fromDepth >= 0) rest.Add(from);
        if (fromDepth * toDepth < 0) {
            // Depths of 3 and -1 give 0.75, so the new corner lies three quarters of the way along
            // the edge.
            const float t = fromDepth / (fromDepth - toDepth);
            rest.Add({Lerp(from.position, to.position, t), Lerp(from.texel, to.texel, t), from.color});
        }
    }
    return rest;
}

}  // namespace

void Brush::Paint(Picture picture, const Rect& area, const Rect& texels, Color color,
                  std::span<const HalfPlane> cuts) const {
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    const Color shown = onlyColor.value_or(color).WithAlpha(color.a * opacity);

    Polygon polygon;
    for (const Vertex& corner : MakeQuad(area, texels, shown)) polygon.Add(corner);
    for (const HalfPlane& cut : cuts) polygon = Cut(polygon, cut);

    auto& corners = polygon.corners;
    for (size_t i = 0; i < polygon.count; ++i) corners[i].position = pose.Apply(corners[i].position);
    // Fans out from corner 0, two triangles to a quad. Six corners give 0-1-2-3 and 0-3-4-5; with
    // five, the last quad repeats corner 4.
    for (size_t i = 1; i + 1 < polygon.count; i += 2) {
        painter->Draw(picture,
                      {corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, polygon.count - 1)]});
    }
}

Brush Brush::Echo(Vec2 shift, Color color) const {
    Brush echo = *this;
    echo.pose.position = pose.Apply(shift);
    // `Paint` replaces the alpha of `onlyColor`, so the echo's own alpha has to go into the
    // opacity.
    echo.opacity *= color.a;
    echo.onlyColor = color;
    return echo;
}
