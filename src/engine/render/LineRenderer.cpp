/*
 * Draws a list of points as a ribbon of quads. Draw walks the segments and gives each a Rib at
 * both ends, carrying the distance from the start, which sets width, colour and the place in the
 * sprite. DrawSegment then makes one quad for each repeat of the sprite that the segment touches.
 */
#include "engine/render/LineRenderer.h"

#include "engine/content/Schema.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace {

/// Where a segment's left edge meets its neighbour's. At a sharp bend that would be a long spike, so there
/// the segment is cut square.
Vec2 Mitre(Vec2 direction, Vec2 neighbour) {
    const float straightness = Dot(direction, neighbour);
    // The small margin lets a right angle that rounds to just below 0 keep its mitre. It also
    // keeps the divisor below at 0.99 or more.
    if (straightness < -0.01f) return direction.Perpendicular();
    // The result grows with the bend to keep the ribbon's full width: its length is 1 straight on
    // and about 1.41 at a right angle. A zero neighbour, as at both ends of the line, gives a
    // square cut.
    return (direction + neighbour).Perpendicular() / (1 + straightness);
}

}  // namespace

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Include<Drawable>();
    schema.Field("points", &LineRenderer::points);
    schema.Field("worldSpace", &LineRenderer::worldSpace);
    schema.Field("startWidth", &LineRenderer::startWidth);
    schema.Field("endWidth", &LineRenderer::endWidth);
    schema.Field("startColor", &LineRenderer::startColor);
    schema.Field("endColor", &LineRenderer::endColor);
    schema.Field("sprite", &LineRenderer::sprite);
    schema.Field("textureOffset", &LineRenderer::textureOffset);
}

void LineRenderer::Draw(Painter& painter) {
    const Pose pose = worldSpace ? Pose{} : Object().DrawnPose();
    const auto point = [&](size_t i) { return pose.Apply(points[i]); };
    const auto directionTo = [&](size_t i) {
        return i > 0 && i < points.size() ? (point(i) - point(i - 1)).Normalized() : Vec2{};
    };

    // Needed before the first quad, because width and colour depend on the share of the whole
    // length.
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(point(i - 1), point(i));

    float distance = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 direction = directionTo(i);
        const Rib from{point(i - 1), Mitre(direction, directionTo(i - 1)), distance};
        distance += Distance(point(i - 1), point(i));
        // Equal points add no distance and are skipped, so `length` is above 0 whenever
        // DrawSegment divides by it.
        if (distance > from.distance) {
            DrawSegment(painter, from, {point(i), Mitre(direction, directionTo(i + 1)), distance}, length);
        }
    }
}

// A sprite in an atlas cannot wrap around, so the segment is cut wherever it repeats.
void LineRenderer::DrawSegment(Painter& painter, const Rib& from, const Rib& to, float length) const {
    const Vec2 size = Picture(sprite).Size();
    // Without a sprite the whole line counts as one repeat, so each segment becomes a single quad.
    const float repeatLength = sprite ? size.x * ArtPixel(surface) : length;
    const float offset = sprite ? Wrap(textureOffset, 1) : 0;
    const float first = from.distance / repeatLength + offset;
    const float last = to.distance / repeatLength + offset;
    // Rounding can make the two equal, and `corner` divides by their difference.
    if (last <= first) return;

    // On the canvas a sprite 16 pixels wide repeats every 64 units. A segment from 32 to 160 with
    // no offset runs from 0.5 to 2.5, and is cut into 0.5 to 1, 1 to 2 and 2 to 2.5.
    for (float repeat = std::floor(first); repeat < last; ++repeat) {
        const auto corner = [&](float repeats, float across) {
            const float t = (repeats - first) / (last - first);
            const float along = Lerp(from.distance, to.distance, t) / length;
            const Vec2 side = Lerp(from.side, to.side, t) * (Lerp(startWidth, endWidth, along) / 2);
            return Vertex{Lerp(from.centre, to.centre, t) + side * across,
                          size * Vec2{repeats - repeat, (1 - across) / 2}, Lerp(startColor, endColor, along)};
        };
        const float begin = std::max(first, repeat);
        const float end = std::min(last, repeat + 1);
        painter.Draw(sprite, {corner(begin, -1), corner(end, -1), corner(end, 1), corner(begin, 1)});
    }
}
