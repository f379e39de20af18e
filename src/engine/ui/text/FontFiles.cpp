/*
 * Finds the shape of a character, first among the font's redrawn letters and then in its file
 * through FreeType. Both ways end in the same GlyphShape, measured from the pen on the baseline.
 * The library starts with the first file that is needed, and each font's face is kept from then
 * on.
 */
#include "engine/ui/text/FontFiles.h"

#include <freetype/freetype.h>

#include <ranges>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

namespace {

Bitmap Unpack(const FT_Bitmap& bits) {
    Bitmap bitmap(static_cast<int>(bits.width), static_cast<int>(bits.rows), GlyphShape::off);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // FreeType packs eight pixels to a byte, leftmost in the highest bit, with rows
            // `pitch` bytes apart. Pixel 10 is in byte 1, under the mask 0x20.
            if (bits.buffer[y * bits.pitch + x / 8] & 0x80 >> x % 8) bitmap.At(x, y) = GlyphShape::on;
        }
    }
    return bitmap;
}

// Rows may differ in length; the short ones stay clear on the right. Empty rows are dropped, so a
// final newline adds no height, and a blank row has to be written with dots.
GlyphShape ShapeFromRows(std::string_view pixels) {
    std::vector<std::string_view> rows;
    int width = 0;
    for (const auto row : std::views::split(pixels, '\n')) {
        if (!row.empty()) rows.emplace_back(row.begin(), row.end());
        width = std::max(width, static_cast<int>(row.size()));
    }
    Bitmap bitmap(width, static_cast<int>(rows.size()), GlyphShape::off);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            if (rows[y][x] == '#') bitmap.At(x, y) = GlyphShape::on;
        }
    }
    return {.bitmap = bitmap, .top = bitmap.height, .advance = width};
}

}  // namespace

// This also frees every face that was opened from the library.
FontFiles::~FontFiles() {
    if (library) FT_Done_FreeType(library);
}

std::optional<GlyphShape> FontFiles::Render(const Font& font, char32_t code) {
    for (const RedrawnLetter& redrawn : font.redrawn) {
        std::string_view letter = redrawn.letter;
        if (Utf8::Take(letter) == code) return ShapeFromRows(redrawn.pixels);
    }

    const auto [entry, isNew] = faces.try_emplace(font.index);
    // A failure is stored as null too, so a bad file is tried and logged only once.
    if (isNew) entry->second = Open(font);
    const FT_Face face = entry->second;

    // FreeType gives index 0 to a character that the file lacks.
    const FT_UInt index = face ? FT_Get_Char_Index(face, code) : 0;
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        return std::nullopt;
    const FT_GlyphSlotRec& glyph = *face->glyph;
    // Unpack reads one bit for each pixel and would misread any other format.
    if (glyph.bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return std::nullopt;

    constexpr int stepsPerPixel = 64;
    // The advance comes in 64ths of a pixel and is rounded to the nearest: 416 is 6.5 pixels and
    // becomes 7.
    return GlyphShape{.bitmap = Unpack(glyph.bitmap),
                      .left = glyph.bitmap_left,
                      .top = glyph.bitmap_top,
                      .advance = static_cast<int>(glyph.advance.x + stepsPerPixel / 2) / stepsPerPixel};
}

FT_Face FontFiles::Open(const Font& font) {
    const std::filesystem::path path = DataFolder() / "baked/fonts" / font.file;
    FT_Face face = nullptr;
    const bool opened = (library || FT_Init_FreeType(&library) == 0) &&
                        FT_New_Face(library, path.c_str(), 0, &face) == 0 &&
                        FT_Set_Pixel_Sizes(face, 0, font.size) == 0;
    if (!opened) Log::Error("cannot use the font file {} at size {}", path.string(), font.size);
    return opened ? face : nullptr;
}
