#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/content/Asset.h"

class Reader;
struct Sprite;
struct YamlNode;
template <class T>
class Schema;

/// A character drawn by hand, in place of the one in a font's file.
struct RedrawnLetter {
    std::string letter;
    std::string pixels;  // rows of # and . that stand on the baseline

    static void Describe(Schema<RedrawnLetter>& schema);
};

/// A typeface at one size. All its measures are in font pixels.
struct Font final : Asset {
    static constexpr std::string_view section = "fonts";
    static constexpr std::string_view defaultName = "text";
    static constexpr bool alwaysUsed = true;

    std::string file;  // in the baked `fonts` folder
    int size = 12;
    int height = 12;    // of a line
    int baseline = 10;  // from the top of the line
    int lineGap = 0;
    int letterGap = 0;
    bool titleCase = false;  // shows a word in capitals with only its first letter large
    std::vector<RedrawnLetter> redrawn;
    Color color;  // of text that nothing tints
    Color edgeColor = Color::black;
    const Font* fallback = nullptr;  // for the characters that this one lacks
    const Font* smaller = nullptr;   // for text that does not fit in this one

    static void Describe(Schema<Font>& schema);
};

/// A picture that stands in a line of text, as `<sprite name=gem>` or `<sprite=28>`.
struct TextIcon final : Asset {
    static constexpr std::string_view section = "textIcons";
    static constexpr bool alwaysUsed = true;

    const Sprite* sprite = nullptr;
    int number = -1;  // negative for none

    static void Describe(Schema<TextIcon>& schema);
};

/// What a common name means in `<color=red>`, beside the names of the palette.
struct TextColor final : Asset {
    static constexpr std::string_view section = "textColors";
    static constexpr bool alwaysUsed = true;

    Color color;
};

void ReadValue(Reader& reader, const YamlNode& node, TextColor& entry);
