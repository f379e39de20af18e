/*
 * Paints sprites and textures into boxes. `Image::Paint` first settles the rectangle to show and
 * then how much of it is filled; each of its paths ends in `PaintSlices`, which splits both axes
 * into bands and paints every pairing of a row with a column. The cuts of a partial fill are
 * handed to each piece unchanged, since they are given in the space of the whole box.
 * `TextureView` has no borders or fill and paints one rectangle.
 */
#include "engine/ui/Image.h"

#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Measures.h"

namespace {

/// A stretch of one axis of a box, and the pixels of the sprite that it shows, from the left or the bottom.
struct Band {
    float from, to;
    float firstPixel, lastPixel;
};

/// How one axis of a sprite is spread over a box.
struct Slicing {
    float from, to;
    float pixels;
    float lowBorder, highBorder;  // pixels
    float pixelSize;
    bool tiles;

    template <class Visitor>
    void ForEachBand(Visitor visit) const {
        // In a box too small for them, the borders give way.
        const float borders = lowBorder + highBorder;
        // Borders of 8 and 8 pixels at 4 units each need 64 units. In a box of 32 they get 2 units
        // a pixel, and the middle is left empty. Without borders the check avoids dividing by
        // zero.
        const float borderPixel = borders > 0 ? std::min(pixelSize, (to - from) / borders) : 0;
        const Band middle{from + lowBorder * borderPixel, to - highBorder * borderPixel, lowBorder,
                          pixels - highBorder};
        visit(Band{from, middle.from, 0, lowBorder});
        visit(Band{middle.to, to, middle.lastPixel, pixels});

        const float tile = (pixels - borders) * pixelSize;
        // Borders that use up all the pixels give a tile of 0, with which the loop below would
        // never advance. Such a middle is stretched instead.
        if (!tiles || tile < 1) return visit(middle);
        for (float start = middle.from; start < middle.to; start += tile) {
            const float end = std::min(start + tile, middle.to);
            // The last tile is cut short, not squeezed: 70 units filled with tiles of 30 end in
            // one of 10, which shows the first third of the tile's pixels.
            visit(Band{start, end, lowBorder, lowBorder + (end - start) / pixelSize});
        }
    }
};

void PaintSlices(const Image& image, const Brush& brush, const Rect& area, std::span<const HalfPlane> cuts) {
    const Picture picture(image.sprite);
    const Vec2 pixels = picture.Size();
    const bool tiles = image.sprite && image.fit == Image::Fit::Tile;
    const bool sliced = image.sprite && (tiles || image.fit == Image::Fit::Stretch);
    // The sides are numbered left, top, right, bottom, as their use below shows. An image that is
    // not sliced has no borders, so its middle band is the whole picture.
    const auto border = [&](int side) { return sliced ? static_cast<float>(image.sprite->border[side]) : 0; };
    const float pixelSize = canvasUnitsPerPixel * image.scale;

    const Slicing across{area.min.x, area.max.x, pixels.x, border(0), border(2), pixelSize, tiles};
    const Slicing up{area.min.y, area.max.y, pixels.y, border(3), border(1), pixelSize, tiles};
    up.ForEachBand([&](const Band& row) {
        across.ForEachBand([&](const Band& column) {
            // Bands count pixels from the bottom but texels count from the top: in a sprite 16
            // high, the lowest 4 pixels are texels 12 to 16.
            const Rect texels{{column.firstPixel, pixels.y - row.lastPixel},
                              {column.lastPixel, pixels.y - row.firstPixel}};
            brush.Paint(picture, {{column.from, row.from}, {column.to, row.to}}, texels,
                        image.color.WithAlpha(1), cuts);
        });
    });
}

void PaintStraightFill(const Image& image, const Brush& brush, const Rect& area) {
    // In the order of the straight values of `FillFrom`. `Paint` sends the two sweeping ones
    // elsewhere, as they would index past the end.
    constexpr Vec2 growth[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const Vec2 direction = growth[static_cast<int>(image.fillFrom)];
    // At a fill of 0.25, an area from 0 to 100 that grows to the right is cut at 50 - 25 = 25. The
    // normal points back against the growth, so the part before the cut is kept.
    const HalfPlane filled[] = {{area.Centre() + direction * area.Size() * (image.fill - 0.5f), -direction}};
    PaintSlices(image, brush, area, filled);
}

// A sweep of more than half a turn is not convex, so it is painted a half at a time.
void PaintSweptFill(const Image& image, const Brush& brush, const Rect& area) {
    const float turn = image.fillFrom == Image::FillFrom::Clockwise ? -1 : 1;
    // The direction in which the sweep moves on, at so many degrees from the top. Clockwise at 0
    // it points right, which keeps the right half.
    const auto ahead = [&](float degrees) { return Vec2::FromAngle(90 + turn * (degrees + 90)); };
    const float sweep = image.fill * 360;
    for (float start = 0; start < sweep; start += 180) {
        // Keeps what lies past the start and before the end. A fill of 0.75 is painted as 0 to 180
        // and then 180 to 270 degrees.
        const HalfPlane wedge[] = {{area.Centre(), ahead(start)},
                                   {area.Centre(), -ahead(std::min(sweep, start + 180))}};
        PaintSlices(image, brush, area, wedge);
    }
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Include<Graphic>();
    schema.Field("sprite", &Image::sprite);
    schema.Field("fit", &Image::fit);
    schema.Field("scale", &Image::scale);
    schema.Field("fill", &Image::fill);
    schema.Field("fillFrom", &Image::fillFrom);
    schema.Check([](const Image& image, Problems& problems) {
        problems.Unless(image.scale > 0, "scale must be above 0");
    });
}

Vec2 Image::NaturalSize(Vec2 /*given*/) {
    return sprite ? Picture(sprite).Size() * (canvasUnitsPerPixel * scale) : Vec2{};
}

bool Image::TakeChanges() {
    const Vec2 now = NaturalSize({});
    // Only the size matters to layout; a new fill or fit is picked up by the next `Paint` without
    // one.
    return std::exchange(measuredSize, now) != now;
}

void Image::Paint(Brush& brush, const Rect& area) {
    // Written so that a bar of 0 out of 0, whose fill is no number, is empty.
    if (!(fill > 0)) return;

    Rect shown = area;
    if (fit == Fit::KeepAspect) shown = FitInside(area, NaturalSize({}));
    // Centred on the box but not held to it, so a large sprite can reach beyond the edges.
    if (fit == Fit::Natural) shown = Rect::Around(area.Centre(), NaturalSize({}));

    if (fill >= 1) {
        PaintSlices(*this, brush, shown, {});
    } else if (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise) {
        PaintSweptFill(*this, brush, shown);
    } else {
        PaintStraightFill(*this, brush, shown);
    }
}

void TextureView::Describe(Schema<TextureView>& schema) {
    schema.Include<Graphic>();
    schema.Field("keepAspect", &TextureView::keepAspect);
    schema.Field("crop", &TextureView::crop);
}

Vec2 TextureView::NaturalSize(Vec2 /*given*/) {
    return texture ? Picture(texture.Get()).Size() * canvasUnitsPerPixel : Vec2{};
}

bool TextureView::TakeChanges() {
    const Vec2 now = NaturalSize({});
    return std::exchange(measuredSize, now) != now;
}

void TextureView::Paint(Brush& brush, const Rect& area) {
    const Picture picture(texture.Get());
    const Rect whole{{}, picture.Size()};
    // With `crop` the texture fills the area and loses what does not fit its shape; without it,
    // all of the texture shows in a part of the area. When `keepAspect` is off, `crop` changes
    // nothing and the texture is stretched.
    if (keepAspect && crop)
        return brush.Paint(picture, area, CropToShape(whole.max, area.Size()), color.WithAlpha(1));
    brush.Paint(picture, keepAspect ? FitInside(area, NaturalSize({})) : area, whole, color.WithAlpha(1));
}
