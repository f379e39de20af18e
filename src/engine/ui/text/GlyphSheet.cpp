#include "engine/ui/text/GlyphSheet.h"

#include "engine/base/Log.h"
#include "engine/ui/text/Font.h"

namespace {

constexpr int sheetWidth = 1024;
constexpr int sheetHeight = 512;
constexpr int margin = 2;        // room for the edge, and a clear pixel beyond it for filtering
constexpr int rowsPerSlant = 4;  // an italic leans one pixel in so many rows

/// Also gives the shape its margin.
GlyphShape Styled(const GlyphShape& plain, LetterStyle style) {
    // Counts from the baseline, so an italic keeps its footing: with `top` at 8, row 0 leans 1 to
    // the right, row 7 stays, and row 8, below the baseline, leans 1 to the left. Rounding down
    // rather than towards zero is what gives that last step.
    const auto slant = [&](int row) {
        return style.italic ? static_cast<int>(std::floor((plain.top - row - 1.0f) / rowsPerSlant)) : 0;
    };
    const int weight = style.bold ? 1 : 0;
    // Taken one row below the last, so no row leans further left and no column below can be
    // negative. `left` moves by the same amount, which keeps the letter in place.
    const int leastSlant = slant(plain.bitmap.height);
    const int width = plain.bitmap.width + weight + slant(0) - leastSlant;

    GlyphShape styled{.bitmap = Bitmap(width + 2 * margin, plain.bitmap.height + 2 * margin, GlyphShape::off),
                      .left = plain.left + leastSlant - margin,
                      .top = plain.top + margin,
                      .advance = plain.advance + weight};
    for (int y = 0; y < plain.bitmap.height; ++y) {
        for (int x = 0; x < plain.bitmap.width + weight; ++x) {
            // Bold is the shape laid over itself one pixel to the right. Covers is false outside
            // the bitmap, so both ends of the row need no check.
            if (!plain.Covers(x, y) && !plain.Covers(x - weight, y)) continue;
            styled.bitmap.At(margin + x + slant(y) - leastSlant, margin + y) = GlyphShape::on;
        }
    }
    return styled;
}

// Only the four direct neighbours count, so corners stay open. The ring fits in a bitmap of the
// same size thanks to the margin.
Bitmap EdgeOf(const GlyphShape& shape) {
    Bitmap edge(shape.bitmap.width, shape.bitmap.height, GlyphShape::off);
    for (int y = 0; y < edge.height; ++y) {
        for (int x = 0; x < edge.width; ++x) {
            const bool touches = shape.Covers(x - 1, y) || shape.Covers(x + 1, y) || shape.Covers(x, y - 1) ||
                                 shape.Covers(x, y + 1);
            if (touches && !shape.Covers(x, y)) edge.At(x, y) = GlyphShape::on;
        }
    }
    return edge;
}

bool IsBlank(const GlyphShape& shape) {
    return std::ranges::count(shape.bitmap.pixels, GlyphShape::on) == 0;
}

Rect PixelRect(int x, int y, const Bitmap& bitmap) {
    const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
    return {corner, corner + Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}};
}

}  // namespace

const Glyph& GlyphSheet::Find(const Font& font, char32_t code, LetterStyle style) {
    // The upper half of the key holds the font and style, the lower half the character.
    const uint64_t face = static_cast<uint64_t>(font.index) << 2 | style.bold << 1 | style.italic;
    const auto [entry, isNew] = glyphs.try_emplace(face << 32 | code);
    // Make may add more glyphs and rehash the map, which spoils iterators but not references.
    // `entry` must not be used after that.
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph = Make(font, code, style);
        // Digits come all together, so that a changing number never adds one in the middle of a fight.
        if (code >= '0' && code <= '9') Find(font, code == '9' ? '0' : code + 1, style);
    }
    return glyph;
}

Glyph GlyphSheet::Make(const Font& font, char32_t code, LetterStyle style) {
    if (code < ' ') return code == '\t' ? Find(font, ' ') : Glyph{};

    std::optional<GlyphShape> plain;
    for (const Font* source = &font; source && !plain; source = source->fallback) {
        plain = files.Render(*source, code);
        // Some files keep an empty cell for a character that they lack.
        if (plain && source->fallback && code != ' ' && IsBlank(*plain)) plain.reset();
    }
    // A missing question mark gives an empty glyph, which ends the recursion.
    if (!plain) return code == '?' ? Glyph{} : Find(font, '?', style);
    if (IsBlank(*plain)) return {.advance = plain->advance + font.letterGap};

    const GlyphShape shape = Styled(*plain, style);
    const std::optional<Rect> texels = Place(shape.bitmap);
    const std::optional<Rect> edgeTexels = Place(EdgeOf(shape));
    if (!texels || !edgeTexels) {
        Log::Error("no room for another glyph of the font '{}'", font.name);
        return {.advance = shape.advance};
    }
    // The area has y up while bitmap rows run down, so its lower corner is `top` less the height:
    // 10 - 12 = -2.
    return {.area = PixelRect(shape.left, shape.top - shape.bitmap.height, shape.bitmap),
            .texels = *texels,
            .edgeTexels = *edgeTexels,
            .advance = shape.advance + font.letterGap};
}

// Fills shelves from left to right. A bitmap that would cross the right side starts a new shelf
// below the tallest one of the current shelf.
std::optional<Rect> GlyphSheet::Place(const Bitmap& bitmap) {
    if (shelfX + bitmap.width > sheetWidth) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (bitmap.width > sheetWidth || shelfY + bitmap.height > sheetHeight) return std::nullopt;

    Bitmap& sheet = texture.Edit();
    if (sheet.pixels.empty()) sheet = Bitmap(sheetWidth, sheetHeight, GlyphShape::off);
    sheet.Paste(bitmap, shelfX, shelfY);
    shelfHeight = std::max(shelfHeight, bitmap.height);
    return PixelRect(std::exchange(shelfX, shelfX + bitmap.width), shelfY, bitmap);
}
