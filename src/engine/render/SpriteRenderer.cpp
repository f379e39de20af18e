/*
 * Turns the object's pose into one for the sprite, with flips and art scale folded in, and has
 * `Painter` draw it once or, when `tiledSize` is set, repeated over an area.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Schema.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Include<Drawable>();
    schema.Field("sprite", &SpriteRenderer::sprite);
    schema.Field("color", &SpriteRenderer::color);
    schema.Field("flipX", &SpriteRenderer::flipX);
    schema.Field("flipY", &SpriteRenderer::flipY);
    schema.Field("tiledSize", &SpriteRenderer::tiledSize);
    schema.Check([](const SpriteRenderer& renderer, Problems& problems) {
        const Vec2 size = renderer.tiledSize;
        problems.Unless(size == Vec2{} || (size.x > 0 && size.y > 0),
                        "tiledSize needs a width and a height above 0");
    });
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite || color.a <= 0) return;
    Pose pose = Object().DrawnPose();
    // A negative scale mirrors about the pivot. Multiplying by `pixelsPerUnit` undoes the division
    // in `Sprite::Bounds`, so that one sprite pixel measures `ArtPixel(surface)` before the
    // object's own scale.
    pose.scale =
        pose.scale * Vec2{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f} * (ArtPixel(surface) * pixelsPerUnit);
    if (tiledSize == Vec2{}) {
        painter.Draw(*sprite, pose, color);
        return;
    }
    // The pivot lies as far across the whole area as it does across one sprite.
    const Rect one = sprite->Bounds();
    // A sprite 2 wide whose left edge lies at -1, tiled to a width of 6, starts at -3 and ends at
    // 3.
    const Vec2 start = one.min * Vec2{tiledSize.x / one.Size().x, tiledSize.y / one.Size().y};
    painter.DrawTiled(*sprite, pose, {start, start + tiledSize}, start, color);
}
