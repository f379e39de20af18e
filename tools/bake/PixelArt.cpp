/*
 * Turns text grids and full-colour pictures into pixel art with a small palette, and draws
 * outlines round it. Reduction picks the nearest swatch or, when dithering, mixes the two nearest
 * by a threshold that depends on the pixel's place, so equal input gives equal output. The palette
 * must not be empty there.
 */
#include "bake/PixelArt.h"

#include <algorithm>

namespace {

/// Ordered dithering: each pixel of a 4 x 4 block turns over at a level of its own.
float ThresholdAt(int x, int y) {
    constexpr int order[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half step keeps levels between 1/32 and 31/32, so alpha 0 is always dropped and 255
    // always kept.
    return (static_cast<float>(order[y % 4][x % 4]) + 0.5f) / 16;
}

/// (a - origin) · (b - origin), with colours as points.
int Dot(Pixel origin, Pixel a, Pixel b) {
    return (a.r - origin.r) * (b.r - origin.r) + (a.g - origin.g) * (b.g - origin.g) +
           (a.b - origin.b) * (b.b - origin.b);
}

Pixel Nearest(Pixel color, std::span<const Swatch> palette, Pixel except = {}) {
    const auto distance = [&](const Swatch& swatch) {
        // With one swatch the excepted one is still returned, as there is no other.
        return swatch.pixel == except ? INT32_MAX : Dot(color, swatch.pixel, swatch.pixel);
    };
    return std::ranges::min(palette, {}, distance).pixel;
}

Pixel Dithered(Pixel color, std::span<const Swatch> palette, float threshold) {
    const Pixel nearest = Nearest(color, palette);
    const Pixel second = Nearest(color, palette, nearest);
    const auto along = static_cast<float>(Dot(nearest, color, second));
    // Compares how far the colour lies along the way from nearest to second, without dividing. A
    // grey of 64 between black and white lies at 0.25, so 4 of 16 pixels turn white. If both
    // swatches are the same, 0 > 0 fails and nearest stays.
    return along > threshold * static_cast<float>(Dot(nearest, second, second)) ? second : nearest;
}

bool IsOpaque(const Bitmap& picture, int x, int y) {
    // Outside the picture counts as clear, so Outlined may look past the edges.
    return x >= 0 && y >= 0 && x < picture.width && y < picture.height && picture.At(x, y).a > 0;
}

}  // namespace

Bitmap PaintGrid(std::span<const std::string> rows, std::span<const Swatch> palette) {
    // The first row sets the width, so there must be one, and no other may be shorter.
    Bitmap picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const auto swatch = std::ranges::find(palette, rows[y][x], &Swatch::key);
            if (swatch != palette.end()) picture.At(x, y) = swatch->pixel;
        }
    }
    return picture;
}

Bitmap ReduceToPalette(const Bitmap& picture, std::span<const Swatch> palette, bool dither) {
    Bitmap reduced(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Pixel color = picture.At(x, y);
            const float threshold = ThresholdAt(x, y);
            // Half-clear edges are dithered as well: alpha 128 survives in 8 of 16 places.
            if (color.a < threshold * 255) continue;
            reduced.At(x, y) = dither ? Dithered(color, palette, threshold) : Nearest(color, palette);
        }
    }
    return reduced;
}

Bitmap Outlined(const Bitmap& picture, Pixel ink) {
    Bitmap outlined(picture.width + 2, picture.height + 2);
    outlined.Paste(picture, 1, 1);
    // Starts at -1 to cover the added border. Only side neighbours count, so a lone pixel gets
    // four ink pixels and open corners.
    for (int y = -1; y <= picture.height; ++y) {
        for (int x = -1; x <= picture.width; ++x) {
            const bool isBeside = IsOpaque(picture, x - 1, y) || IsOpaque(picture, x + 1, y) ||
                                  IsOpaque(picture, x, y - 1) || IsOpaque(picture, x, y + 1);
            if (isBeside && !IsOpaque(picture, x, y)) outlined.At(x + 1, y + 1) = ink;
        }
    }
    return outlined;
}
