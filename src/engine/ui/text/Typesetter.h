#pragma once

#include "engine/ui/text/GlyphSheet.h"
#include "engine/ui/text/Markup.h"
#include "engine/ui/text/TextBlock.h"

/// Sets texts in lines, with or without a display.
class Typesetter {
public:
    explicit Typesetter(const Content& content);

    /// Does nothing when the block would come out as it already is.
    void Set(TextBlock& block, std::string_view text, const TextFormat& format, Vec2 room);

    const Texture& Glyphs() const { return sheet.GetTexture(); }

private:
    void SetLines(TextBlock& block, const std::vector<MarkedCharacter>& marked);

    const Font* defaultFont;
    MarkupParser parser;
    GlyphSheet sheet;
};
