#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

class Reader;
struct YamlNode;

inline constexpr float pixelsPerUnit = 24;

/// A picture. Content holds its source; the baked `Atlas` holds its pixels.
struct Sprite final : Asset {
    static constexpr std::string_view section = "sprites";

    /// What baking makes the picture from: a pixel grid or an SVG file.
    struct Source {
        std::vector<std::string> rows;  // palette keys, top row first
        std::filesystem::path svg;
        std::string colors;  // the palette keys that an SVG may use; empty for all
        bool dither = true;
        bool outline = true;
    };

    // All in pixels of the baked picture, whose outline counts.
    int width = 0;
    int height = 0;
    Vec2 pivot;                   // from the bottom-left corner
    std::array<int, 4> border{};  // nine-slice margins: left, top, right, bottom
    Source source;

    /// Its rectangle around the pivot, in world units.
    Rect Bounds() const {
        const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
        return {-pivot / pixelsPerUnit, (size - pivot) / pixelsPerUnit};
    }
};

void ReadValue(Reader& reader, const YamlNode& node, Sprite& sprite);
