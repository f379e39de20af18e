#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/Color.h"

/// A colour as textures and PNG files store it.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Copies `other` in with its top-left corner at (x, y); it must fit.
    void Paste(const Bitmap& other, int x, int y);

    static std::optional<Bitmap> LoadPng(const std::filesystem::path& path);
    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;
};
