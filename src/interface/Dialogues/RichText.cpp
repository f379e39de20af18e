/*
 * Turns marked-up text into typing steps by walking it once from the front, with a stack of the
 * tags still open. Each character carries copies of those tags and their closing forms, so it can
 * be shown in its style by itself.
 */
#include "interface/Dialogues/RichText.h"

#include <ranges>

#include "engine/ui/text/Utf8.h"

namespace {

std::string Joined(const std::vector<std::string_view>& open) {
    std::string joined;
    for (const std::string_view tag : open) joined += tag;
    return joined;
}

std::string Closing(const std::vector<std::string_view>& open) {
    std::string closing;
    for (std::string_view tag : std::views::reverse(open)) {
        closing += "</";
        closing += tag.substr(1);
    }
    return closing;
}

}  // namespace

std::vector<RichChar> ParseRichText(std::string_view text) {
    std::vector<RichChar> units;
    std::vector<std::string_view> open;
    while (!text.empty()) {
        const size_t end = text.front() == '<' ? text.find('>') : text.npos;
        if (end != text.npos) {
            const std::string_view tag = text.substr(0, end + 1);
            if (!tag.starts_with("</")) {
                open.push_back(tag);
            } else if (!open.empty()) {
                // Removes the innermost open tag without comparing names. A closing tag with
                // nothing open leaves the stack alone but still becomes a unit.
                open.pop_back();
            }
            units.push_back({.isTag = true, .content = std::string(tag)});
            text.remove_prefix(end + 1);
            continue;
        }
        const std::string_view before = text;
        const char32_t character = Utf8::Take(text);
        // Take shortens text by the character's bytes, so the difference in size is its length: a
        // two-byte letter in 5 bytes leaves 3, and content gets the first 2.
        units.push_back({.character = character,
                         .openTags = Joined(open),
                         .closeTags = Closing(open),
                         .content = std::string(before.substr(0, before.size() - text.size()))});
    }
    return units;
}
