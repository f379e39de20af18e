/*
 * Walks through the text once, taking a tag where it understands one and otherwise adding one
 * character. Open tags live in a stack of colors and two depth counters, and Add stamps their
 * current state on each character. A tag that is refused stays in the text, so its `<` is added as
 * a plain character and the rest follows in the same way.
 */
#include "engine/ui/text/Markup.h"

#include <charconv>

#include "engine/content/Content.h"
#include "engine/content/Palette.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

namespace {

/// What follows `start` in a tag, without quotation marks.
std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view start) {
    if (!tag.starts_with(start)) return std::nullopt;
    tag.remove_prefix(start.size());
    // The size check keeps a lone quotation mark from counting as both the first and the last.
    const bool quoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
    return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

// The digits must fill the whole string: "12a", an empty string, a minus sign or a number above 32
// bits all give nothing.
std::optional<uint32_t> ParseNumber(std::string_view digits, int base) {
    uint32_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number, base);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

/// "rrggbb" or "rrggbbaa".
std::optional<Color> ParseHexColor(std::string_view digits) {
    const std::optional<uint32_t> number = ParseNumber(digits, 16);
    if (!number || (digits.size() != 6 && digits.size() != 8)) return std::nullopt;
    // Six digits get full alpha: "ff8000" becomes 0xff8000ff, so red is 1 and green 128 / 255.
    const uint32_t rgba = digits.size() == 6 ? *number << 8 | 0xFF : *number;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// At depth 0 there is nothing to close, and the false makes the tag show as written.
bool Leave(int& depth) {
    if (depth == 0) return false;
    --depth;
    return true;
}

}  // namespace

MarkupParser::MarkupParser(const Content& content) : content(content), icons(content.All<TextIcon>()) {}

const std::vector<MarkedCharacter>& MarkupParser::Parse(std::string_view text, Tags tags) {
    characters.clear();
    colors.clear();
    boldDepth = italicDepth = 0;
    while (!text.empty()) {
        if (tags == Tags::Show || !TakeTag(text)) Add(Utf8::Take(text));
    }
    return characters;
}

bool MarkupParser::TakeTag(std::string_view& text) {
    if (text.front() != '<') return false;
    // Another `<` before the `>` means that this one is plain text: in "a < b <i>" the first is
    // shown and the second opens italics.
    const size_t end = text.find_first_of("<>", 1);
    if (end == text.npos || text[end] != '>') return false;

    const std::string_view tag = text.substr(1, end - 1);
    const bool understood = tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag);
    if (understood) text.remove_prefix(end + 1);
    return understood;
}

bool MarkupParser::Open(std::string_view tag) {
    if (const auto name = ValueAfter(tag, "sprite name=")) return AddIcon(content.Find<TextIcon>(*name));
    if (const auto digits = ValueAfter(tag, "sprite=")) return AddIcon(FindNumberedIcon(*digits));
    if (const auto name = ValueAfter(tag, "color=")) {
        const std::optional<Color> color = FindColor(*name);
        // An unknown color is not pushed, so the tag shows as text and the colors around it stay
        // as they were.
        if (color) colors.push_back(*color);
        return color.has_value();
    }
    if (tag != "b" && tag != "i") return false;
    ++(tag == "b" ? boldDepth : italicDepth);
    return true;
}

// Text that is being typed out closes every tag so far by repeating it after a slash, value and all.
bool MarkupParser::Close(std::string_view tag) {
    // Cuts off the value, so "color=red" closes as "color". Each kind of tag is closed on its own,
    // so `<b>` and `<i>` may overlap.
    const std::string_view name = tag.substr(0, tag.find_first_of("= "));
    if (name == "b") return Leave(boldDepth);
    if (name == "i") return Leave(italicDepth);
    if (name == "color" && !colors.empty()) {
        colors.pop_back();
        return true;
    }
    // An icon encloses no text, so its closing tag is swallowed without effect.
    return name == "sprite";
}

bool MarkupParser::AddIcon(const TextIcon* icon) {
    // The replacement character gives the icon a code that is no space or line break, so it is set
    // like a letter.
    if (icon) Add(Utf8::replacement, icon->sprite);
    return icon != nullptr;
}

void MarkupParser::Add(char32_t code, const Sprite* icon) {
    characters.push_back({.code = code,
                          .icon = icon,
                          .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                          .style = {.bold = boldDepth > 0, .italic = italicDepth > 0}});
}

std::optional<Color> MarkupParser::FindColor(std::string_view name) const {
    if (name.starts_with('#')) return ParseHexColor(name.substr(1));
    // A common name wins over a palette entry of the same name.
    if (const auto* common = content.Find<TextColor>(name)) return common->color;
    if (const auto* entry = content.Find<PaletteColor>(name)) return entry->color;
    return std::nullopt;
}

const TextIcon* MarkupParser::FindNumberedIcon(std::string_view digits) const {
    const std::optional<uint32_t> number = ParseNumber(digits, 10);
    for (const TextIcon* icon : icons) {
        // A plain == would turn -1 into 4294967295, and that number in a tag would then find an
        // icon that has none.
        if (number && std::cmp_equal(icon->number, *number)) return icon;
    }
    return nullptr;
}
