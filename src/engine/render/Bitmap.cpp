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
    const auto byte = [](float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) std::copy_n(&other.At(0, row), other.width, &At(x, y + row));
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& path) {
    const Surface loaded(IMG_Load(path.c_str()));
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                 : nullptr);
    if (!surface) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = static_cast<const char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    constexpr int bytes = sizeof(Pixel);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(pixels.data()), width, height, bytes * 8, width * bytes, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}
