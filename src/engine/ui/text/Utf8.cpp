/*
 * Decodes UTF-8 by taking one character at a time off the front of a view; counting and cutting go
 * through the same step, so they agree on broken text.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>

char32_t Utf8::Take(std::string_view& text) {
    constexpr size_t longest = 4;  // bytes
    const auto lead = static_cast<uint8_t>(text.front());
    const size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > longest || text.size() < length - 1) return replacement;

    // For the bytes C3 A9, `length` is 2, the mask 1F leaves 3, and the loop gives 3 << 6 | 29 =
    // E9.
    char32_t code = lead & (0x7F >> length);
    for (const uint8_t next : text.substr(0, length - 1)) {
        if (std::countl_one(next) != 1) return replacement;
        code = code << 6 | (next & 0x3F);
    }
    // Reached only once all following bytes fit, so a broken sequence loses just its lead byte.
    text.remove_prefix(length - 1);
    return code;
}

int Utf8::Length(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) Take(text);
    return count;
}

std::string_view Utf8::Prefix(std::string_view text, int count) {
    std::string_view rest = text;
    for (int i = 0; i < count && !rest.empty(); ++i) Take(rest);
    return text.substr(0, text.size() - rest.size());
}
