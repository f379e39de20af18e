#pragma once

#include <map>
#include <optional>

#include "engine/render/Bitmap.h"

struct Font;
struct FT_FaceRec_;
struct FT_LibraryRec_;

/// The pixels of one character, each white and either opaque or clear.
struct GlyphShape {
    static constexpr Pixel on{255, 255, 255, 255};
    static constexpr Pixel off{255, 255, 255, 0};

    Bitmap bitmap;
    int left = 0;  // of the bitmap, from the pen on the baseline
    int top = 0;
    int advance = 0;

    /// False outside the bitmap.
    bool Covers(int x, int y) const {
        return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height && bitmap.At(x, y) == on;
    }
};

/// Opens the baked font files as they are needed, and renders characters from them without anti-aliasing.
class FontFiles {
public:
    FontFiles() = default;
    FontFiles(const FontFiles&) = delete;
    ~FontFiles();

    /// Nothing when the font's own file lacks the character.
    std::optional<GlyphShape> Render(const Font& font, char32_t code);

private:
    FT_FaceRec_* Open(const Font& font);

    FT_LibraryRec_* library = nullptr;
    std::map<int, FT_FaceRec_*> faces;  // by font index; null for a file that would not open
};
