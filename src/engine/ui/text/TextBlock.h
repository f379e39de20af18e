#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

struct Font;
struct Glyph;
struct Sprite;

/// Everything but the text and its room that decides where characters go.
struct TextFormat {
    const Font* font = nullptr;  // null for the default one
    int pixelSize = 0;           // canvas units to a font pixel
    int lineSpacing = 0;         // font pixels, on top of the font's own gap
    bool markup = true;
    bool wrap = true;
    bool bestFit = false;

    bool operator==(const TextFormat&) const = default;
};

/// A text that has been set in lines.
struct TextBlock {
    struct Character {
        const Glyph* glyph = nullptr;  // null for an icon
        const Sprite* icon = nullptr;
        std::optional<Color> color;
        int x = 0;  // font pixels from the start of its line
        int line = 0;
        Vec2 offset;  // canvas units
    };

    // What it was set from.
    std::string text;
    TextFormat format;
    Vec2 room;  // canvas units; 0 is no limit

    // What came of it. Best fit may have changed the font and the pixel size.
    const Font* font = nullptr;
    int pixelSize = 0;
    std::vector<Character> characters;
    std::vector<int> lineWidths;  // font pixels
    Vec2 size;                    // canvas units
    bool cramped = false;         // with more room it would come out differently
    bool splitsWord = false;

    /// From one line to the next, in font pixels.
    int LinePitch() const;
    bool FitsIn(Vec2 limit) const {
        return (limit.x <= 0 || size.x <= limit.x) && (limit.y <= 0 || size.y <= limit.y);
    }
};
