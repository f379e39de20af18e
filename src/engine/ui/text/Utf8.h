#pragma once

#include <string_view>

namespace Utf8 {

inline constexpr char32_t replacement = U'\uFFFD';

/// Takes the first character off a text that is not empty. A broken one is a single byte long, and reads
/// as `replacement`.
char32_t Take(std::string_view& text);

/// The number of characters.
int Length(std::string_view text);

/// The first `count` characters, or all of a shorter text.
std::string_view Prefix(std::string_view text, int count);

}  // namespace Utf8
