/*
 * Turns preferences into lines of text and back. A key `coins` with the int 5 becomes `int`, a
 * tab, `coins`, a tab, `5` and a line break. Tabs, line breaks and backslashes inside keys and
 * texts are escaped, so that the separators stay unambiguous. Parsing takes the separators off in
 * the same order and gives up on the whole text at the first line that fails.
 */
#include "engine/preferences/PreferenceText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <iterator>

namespace {

// Shows that the text is complete. Without it, a file cut from `125` to `12` in its last value
// would pass as whole.
constexpr std::string_view closingLine = "end\n";
constexpr std::string_view typeNames[] = {"int", "float", "text"};  // in the order of `PreferenceValue`

// Each of the first is written as a backslash and its fellow in the second.
constexpr std::string_view specialCharacters = "\\\t\n";
// Both strings must keep the same order, since a position found in one indexes the other. A tab is
// at position 1, so it is written as a backslash and `t`.
constexpr std::string_view escapeLetters = "\\tn";

void Append(std::string& text, const std::string& raw) {
    for (const char character : raw) {
        const size_t special = specialCharacters.find(character);
        if (special != std::string_view::npos) text += '\\';
        text += special != std::string_view::npos ? escapeLetters[special] : character;
    }
}

void Append(std::string& text, auto number) {
    // Floats get the shortest digits that read back as the same value, such as `0.1`.
    fmt::format_to(std::back_inserter(text), "{}", number);
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string raw;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            raw += text[i];
            continue;
        }
        // Steps over the backslash. One at the very end, or before an unknown letter, makes the
        // text invalid.
        const size_t special = ++i < text.size() ? escapeLetters.find(text[i]) : std::string_view::npos;
        if (special == std::string_view::npos) return std::nullopt;
        raw += specialCharacters[special];
    }
    return raw;
}

/// A number too large for its type stands for the nearest int, or for a float of 0.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number = 0;
    // `from_chars` stops at the first character that does not fit, so `12x` is caught by comparing
    // the end. On overflow it leaves `number` at 0.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc::invalid_argument || end != text.end()) return std::nullopt;
    if constexpr (std::is_integral_v<Number>) {
        // `99999999999` becomes `INT_MAX`, and with a minus sign `INT_MIN`.
        if (error == std::errc::result_out_of_range) return text.starts_with('-') ? INT_MIN : INT_MAX;
    }
    return number;
}

std::optional<PreferenceValue> ParseValue(std::string_view type, std::string_view text) {
    if (type == typeNames[0]) return ParseNumber<int>(text);
    if (type == typeNames[1]) return ParseNumber<float>(text);
    if (type == typeNames[2]) return Unescape(text);
    return std::nullopt;
}

/// Takes everything up to the next separator off the front of `text`.
std::string_view TakeUntil(char separator, std::string_view& text) {
    // Without a separator `find` gives `npos`, and the whole text is taken. The `min` below then
    // keeps the removal within what is there.
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

}  // namespace

void WritePreferences(const PreferenceMap& values, std::string& text) {
    text.clear();
    for (const auto& [key, value] : values) {
        // The index of the variant picks the name, hence the fixed order of `typeNames`.
        text += typeNames[value.index()];
        text += '\t';
        Append(text, key);
        text += '\t';
        // A string goes to the `Append` that escapes, a number to the one that formats.
        std::visit([&](const auto& held) { Append(text, held); }, value);
        text += '\n';
    }
    text += closingLine;
}

std::optional<PreferenceMap> ParsePreferences(std::string_view text) {
    PreferenceMap values;
    // The closing line must be exactly what remains. Text that runs out first leaves an empty
    // line, whose type is unknown, so the loop ends there with nothing.
    while (text != closingLine) {
        std::string_view line = TakeUntil('\n', text);
        const std::string_view type = TakeUntil('\t', line);
        const std::optional<std::string> key = Unescape(TakeUntil('\t', line));
        const std::optional<PreferenceValue> value = ParseValue(type, line);
        if (!key || !value) return std::nullopt;
        // If a key occurs twice, the later line wins.
        values[*key] = *value;
    }
    return values;
}
