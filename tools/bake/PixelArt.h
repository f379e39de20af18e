#pragma once

#include <span>
#include <string>

#include "engine/render/Bitmap.h"

/// A colour of the palette, and the character that stands for it in a grid.
struct Swatch {
    char key;
    Pixel pixel;
};

Bitmap PaintGrid(std::span<const std::string> rows, std::span<const Swatch> palette);

/// Leaves only palette colours and fully clear or opaque pixels. What lies between is stippled; without
/// `dither`, colours just take the nearest.
Bitmap ReduceToPalette(const Bitmap& picture, std::span<const Swatch> palette, bool dither);

/// One pixel larger on every side, with `ink` beside every opaque pixel.
Bitmap Outlined(const Bitmap& picture, Pixel ink);
