#pragma once

#include <unordered_map>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/FontFiles.h"
#include "engine/ui/text/Markup.h"

/// A character of a font in one style, in font pixels.
struct Glyph {
    Rect area;  // from the pen on the baseline, y up; it has no size when there is nothing to show
    Rect texels;
    Rect edgeTexels;  // the one-pixel ring around it, which fills the same area
    int advance = 0;
};

/// One texture for the glyphs of every font, so that all text batches. Glyphs are added at first use.
class GlyphSheet {
public:
    /// Gives a question mark for a character that neither the font nor its fallbacks have.
    const Glyph& Find(const Font& font, char32_t code, LetterStyle style = {});
    const Texture& GetTexture() const { return texture; }

private:
    Glyph Make(const Font& font, char32_t code, LetterStyle style);
    std::optional<Rect> Place(const Bitmap& bitmap);

    FontFiles files;
    std::unordered_map<uint64_t, Glyph> glyphs;
    Texture texture;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};
