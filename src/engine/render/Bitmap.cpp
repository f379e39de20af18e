/*
 * Holds pictures as tightly packed RGBA pixels and moves them to and from PNG files through SDL
 * surfaces. Loading copies rows out of a surface that SDL owns, while saving lends the bitmap's
 * own pixels to a temporary surface.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/base/Math.h"

namespace {

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

}  // namespace

Pixel Pixel::From(Color color) {
    // Clamps before scaling, or a channel outside 0 to 1 would wrap around in the byte: 0.2 gives
    // 51, and 1.5 gives 255.
    const auto byte = [](float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The cast comes before the multiplication, so that the product is not computed as an int.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
    // Nothing is clipped, so the other bitmap has to fit inside this one at that position.
    for (int row = 0; row < other.height; ++row) std::copy_n(&other.At(0, row), other.width, &At(x, y + row));
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& path) {
    const Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) return std::nullopt;
    // Pictures with an alpha channel already come in our order, and an atlas page is large enough that a copy
    // shows in the launch.
    const bool inOrder = loaded->format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface converted(inOrder ? nullptr
                                    : SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Just a view: `loaded` or `converted` still owns the surface and has to outlive the copying
    // below.
    const SDL_Surface* surface = inOrder ? loaded.get() : converted.get();
    if (!surface) return std::nullopt;

    Bitmap bitmap;
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    bitmap.pixels.reserve(static_cast<size_t>(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows start `pitch` bytes apart, which can be more than the pixels take up, so each row
        // is found and copied by itself.
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) +
                                                         static_cast<size_t>(y) * surface->pitch);
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + bitmap.width);
    }
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    constexpr int bytes = sizeof(Pixel);
    // The surface borrows the pixels, and freeing it leaves them alone. SDL asks for a pointer
    // that is not const, but saving only reads. A row of 2048 pixels is 8192 bytes, with no
    // padding.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(pixels.data()), width, height, bytes * 8, width * bytes, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}
