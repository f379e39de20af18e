#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"

class Content;
struct Sprite;
struct TextIcon;

/// The shape of a letter, beside its font.
struct LetterStyle {
    bool bold = false;
    bool italic = false;
};

/// One shown character, with what the tags around it say.
struct MarkedCharacter {
    char32_t code = 0;
    const Sprite* icon = nullptr;  // shown in place of a letter
    std::optional<Color> color;
    LetterStyle style;
};

/// Turns text with `<color>`, `<b>`, `<i>` and `<sprite>` tags into characters. A tag that is unknown,
/// names nothing or closes nothing is shown as written; one that is never closed acts to the end.
class MarkupParser {
public:
    enum class Tags { Read, Show };

    explicit MarkupParser(const Content& content);

    /// The result is valid until the next call.
    const std::vector<MarkedCharacter>& Parse(std::string_view text, Tags tags = Tags::Read);

private:
    bool TakeTag(std::string_view& text);
    bool Open(std::string_view tag);
    bool Close(std::string_view tag);
    bool AddIcon(const TextIcon* icon);
    void Add(char32_t code, const Sprite* icon = nullptr);
    std::optional<Color> FindColor(std::string_view name) const;
    const TextIcon* FindNumberedIcon(std::string_view digits) const;

    const Content& content;
    std::vector<const TextIcon*> icons;
    std::vector<MarkedCharacter> characters;
    std::vector<Color> colors;  // of the open tags, innermost last
    int boldDepth = 0;
    int italicDepth = 0;
};
