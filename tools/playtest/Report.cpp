/*
 * Builds one JSON object as text. The typed methods turn their value into JSON and pass it to Add,
 * which appends a member to one shared string, and Finish puts braces round that string and prints
 * it. Members keep the order of the calls, and a key given twice is written twice.
 */
#include "playtest/Report.h"

#include <fmt/core.h>

#include <cmath>

namespace {

std::string Quoted(std::string_view text) {
    std::string json = "\"";
    for (const char letter : text) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there
        // and pass for a control character.
        const bool isSpecial = letter == '"' || letter == '\\' || static_cast<unsigned char>(letter) < ' ';
        json += isSpecial ? fmt::format("\\u{:04x}", static_cast<int>(letter)) : std::string(1, letter);
    }
    return json + '"';
}

}  // namespace

Report& Report::Number(std::string_view key, double value) {
    // Rounds to three decimals: 1.23456 becomes 1235 / 1000, printed as 1.235.
    return Add(key, fmt::format("{}", std::round(value * 1000) / 1000));
}

Report& Report::Flag(std::string_view key, bool value) {
    return Add(key, value ? "true" : "false");
}

Report& Report::Text(std::string_view key, std::string_view value) {
    return Add(key, Quoted(value));
}

Report& Report::List(std::string_view key, std::span<const std::string> values) {
    std::string items;
    for (const std::string& value : values) items += (items.empty() ? "" : ", ") + Quoted(value);
    return Add(key, "[" + items + "]");
}

Report& Report::Numbers(std::string_view key, std::span<const double> values) {
    std::string items;
    for (const double value : values)
        items += fmt::format("{}{}", items.empty() ? "" : ", ", std::round(value * 1000) / 1000);
    return Add(key, "[" + items + "]");
}

Report& Report::Add(std::string_view key, std::string_view json) {
    members += fmt::format("{}{}: {}", members.empty() ? "" : ", ", Quoted(key), json);
    return *this;
}

int Report::Finish(bool passed) const {
    // Doubled braces are fmt's way to print a single one.
    fmt::print("{{{}}}\n", members);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
