/*
 * Lists the fields that fonts, redrawn letters and text icons are read from, and the checks that
 * later code relies on. A text color has no schema, as its entry is just the color itself.
 */
#include "engine/ui/text/Font.h"

#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/ui/text/Utf8.h"

namespace {

// Passes a chain of up to eight fonts, the first included, and takes a longer one for a loop.
// GlyphSheet follows `fallback` and the typesetter follows `smaller` until they reach null, so a
// loop could keep either from ending.
bool ChainEnds(const Font* font, const Font* Font::*next) {
    constexpr int longestChain = 8;
    for (int i = 0; font && i < longestChain; ++i) font = font->*next;
    return !font;
}

}  // namespace

void RedrawnLetter::Describe(Schema<RedrawnLetter>& schema) {
    schema.Field("letter", &RedrawnLetter::letter).Required();
    schema.Field("pixels", &RedrawnLetter::pixels).Required();
    schema.Check([](const RedrawnLetter& redrawn, Problems& problems) {
        // FontFiles compares only the first character of `letter`, so a second one would be
        // ignored.
        problems.Unless(Utf8::Length(redrawn.letter) == 1, "letter must be one character");
        problems.Unless(redrawn.pixels.find_first_not_of("#.\n") == std::string::npos,
                        "pixels must be # or .");
    });
}

void Font::Describe(Schema<Font>& schema) {
    schema.Field("file", &Font::file).Required();
    schema.Field("size", &Font::size);
    schema.Field("height", &Font::height);
    schema.Field("baseline", &Font::baseline);
    schema.Field("lineGap", &Font::lineGap);
    schema.Field("letterGap", &Font::letterGap);
    schema.Field("titleCase", &Font::titleCase);
    schema.Field("redrawn", &Font::redrawn);
    schema.Field("color", &Font::color);
    schema.Field("edgeColor", &Font::edgeColor);
    schema.Field("fallback", &Font::fallback);
    schema.Field("smaller", &Font::smaller);
    schema.Check([](const Font& font, Problems& problems) {
        problems.Unless(font.size > 0 && font.height > 0, "size and height must be above 0");
        problems.Unless(ChainEnds(&font, &Font::fallback), "its fallbacks go round in a circle");
        problems.Unless(ChainEnds(&font, &Font::smaller), "its smaller fonts go round in a circle");
    });
}

void TextIcon::Describe(Schema<TextIcon>& schema) {
    schema.Field("sprite", &TextIcon::sprite).Required();
    // Left out, it stays at -1, which no `<sprite=...>` tag can match, since numbers in tags are
    // read as unsigned.
    schema.Field("number", &TextIcon::number);
}

void ReadValue(Reader& reader, const YamlNode& node, TextColor& entry) {
    ReadValue(reader, node, entry.color);
}
