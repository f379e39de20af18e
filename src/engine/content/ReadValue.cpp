/*
 * Converts YAML nodes into plain values, reporting mistakes to the Reader instead of throwing, so
 * that loading can go on and collect more of them. Compound values are built from simpler ones:
 * vectors, rectangles and colour lists go through the array overload, which checks the count and
 * then reads each number.
 */
#include "engine/content/ReadValue.h"

#include <charconv>

#include "engine/content/Palette.h"

namespace {

// The whole text must be used up: "12px" stops at the p and fails, as does "1.5" read as an int.
// The optional base is for integers.
template <class Number, class... Base>
bool Parse(std::string_view text, Number& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

template <class Number>
void ReadNumber(Reader& reader, const YamlNode& node, Number& value, std::string_view noun) {
    if (!reader.Expect(node, YamlNode::Kind::Scalar)) return;
    // from_chars accepts "inf" and "nan" for a float, hence the finite check. After an error the
    // value keeps what it held before.
    if (Number parsed{}; Parse(node.text, parsed) && std::isfinite(parsed)) {
        value = parsed;
    } else {
        reader.Error(node.place, "expected {}, found '{}'", noun, node.text);
    }
}

void ReadHexColor(Reader& reader, const YamlNode& node, Color& value) {
    // Six digits get an opaque alpha: "#ff8000" becomes ff8000ff, which is red 1, green 128/255,
    // blue 0 and alpha 1.
    const std::string digits = node.text.substr(1) + (node.text.size() == 7 ? "ff" : "");
    uint32_t bits = 0;
    // The length is checked as well, since fewer digits would parse but land in the wrong
    // channels.
    if (digits.size() != 8 || !Parse(digits, bits, 16)) {
        return reader.Error(node.place, "expected #rrggbb or #rrggbbaa, found '{}'", node.text);
    }
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void ReadColorList(Reader& reader, const YamlNode& node, Color& value) {
    // Two items mean a colour and its alpha. The colour must be read first, because reading it
    // sets all four channels and would overwrite the alpha.
    if (node.children.size() == 2) {
        ReadValue(reader, node.children[0], value);
        ReadValue(reader, node.children[1], value.a);
        return;
    }
    // With a wrong count the error is reported and the parts stay 0, so the colour ends up all
    // zero.
    std::array<float, 4> channels{};
    ReadValue(reader, node, channels);
    value = {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

void ReadValue(Reader& reader, const YamlNode& node, bool& value) {
    constexpr std::string_view names[] = {"false", "true"};
    // The order of the names matters: the index found, 0 or 1, is the value itself. The current
    // value is the fallback, so a mistake leaves it unchanged.
    value = ReadChoice(reader, node, "truth value", names, value) != 0;
}

void ReadValue(Reader& reader, const YamlNode& node, int& value) {
    ReadNumber(reader, node, value, "a whole number");
}

void ReadValue(Reader& reader, const YamlNode& node, float& value) {
    ReadNumber(reader, node, value, "a number");
}

void ReadValue(Reader& reader, const YamlNode& node, std::string& value) {
    if (reader.Expect(node, YamlNode::Kind::Scalar)) value = node.text;
}

void ReadValue(Reader& reader, const YamlNode& node, Vec2& value) {
    std::array<float, 2> parts{};
    ReadValue(reader, node, parts);
    value = {parts[0], parts[1]};
}

void ReadValue(Reader& reader, const YamlNode& node, Rect& value) {
    std::array<float, 4> edges{};
    ReadValue(reader, node, edges);
    value = {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

void ReadValue(Reader& reader, const YamlNode& node, Color& value) {
    // The list form goes first, as the tests below look at a scalar's text.
    if (node.IsList()) return ReadColorList(reader, node, value);
    if (node.text.starts_with('#')) return ReadHexColor(reader, node, value);
    // Tested before the palette, so a palette entry with either name cannot be reached from here.
    if (node.text == "white" || node.text == "clear") {
        value = node.text == "white" ? Color::white : Color::clear;
        return;
    }
    if (node.IsNone()) return reader.Error(node.place, "a colour cannot be 'none': use 'clear' or 'white'");
    const PaletteColor* named = nullptr;
    ReadValue(reader, node, named);
    // The pointer is null when the name did not lead to a palette colour; the old colour then
    // stays.
    if (named) value = named->color;
}

int ReadChoice(Reader& reader, const YamlNode& node, std::string_view noun,
               std::span<const std::string_view> names, int fallback) {
    if (!reader.Expect(node, YamlNode::Kind::Scalar)) return fallback;
    const auto found = std::ranges::find(names, node.text);
    // The position in the list is the result, so callers must pass names in the order of their
    // values.
    if (found != names.end()) return static_cast<int>(found - names.begin());
    reader.UnknownName(node.place, noun, node.text, names);
    return fallback;
}

// Callers that index the children by a fixed count rely on this check and must stop when it
// returns false.
bool ExpectCount(Reader& reader, const YamlNode& node, size_t count) {
    if (node.IsList() && node.children.size() == count) return true;
    reader.Error(node.place, "expected a list of {} values", count);
    return false;
}
