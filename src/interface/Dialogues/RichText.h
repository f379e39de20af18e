#pragma once

#include <string>
#include <vector>

/// One step of typing: a whole character, or a whole tag.
struct RichChar {
    char32_t character = 0;
    std::string openTags;   // every tag open around the character, outermost first
    std::string closeTags;  // their closing forms, innermost first
    bool isTag = false;
    std::string content;  // the character as text, or the tag
};

/// Splits text into what typing shows step by step. A "<" with no ">" after it is an ordinary character,
/// and a tag closes with a slash after its "<", keeping its value: "<color=red>" by "</color=red>".
std::vector<RichChar> ParseRichText(std::string_view text);
