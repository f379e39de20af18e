#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// Replaces `text` with a line for each key (type, key and value, with tabs between) and a closing line.
void WritePreferences(const PreferenceMap& values, std::string& text);

/// Nothing when a line makes no sense or the closing line is missing.
std::optional<PreferenceMap> ParsePreferences(std::string_view text);
