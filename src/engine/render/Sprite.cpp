/*
 * Reads a sprite's description from YAML into its source, size, pivot and border, and reports
 * mistakes at their place in the document. The size comes first, from the rows of a grid or the
 * attributes of an SVG file, because the default pivot and the checks depend on it. The room for
 * an outline is added last, so the pivot and border in the document count pixels of the picture
 * without its outline.
 */
#include "engine/render/Sprite.h"

#include <charconv>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/content/Palette.h"
#include "engine/content/ReadValue.h"
#include "engine/render/Atlas.h"

namespace {

constexpr int largestSide = Atlas::pageSize - 2 * Atlas::margin;

/// Every character that a grid may hold. The palette's section is read before this one.
std::string ValidKeys(const Reader& reader) {
    std::string keys = ".";
    for (const PaletteColor* color : reader.GetContent().All<PaletteColor>()) keys += color->key;
    return keys;
}

/// An unknown key joins `valid`, so that it is reported once.
void CheckKeys(Reader& reader, SourcePlace place, std::string_view keys, std::string& valid) {
    // `at` stays on the bad key after it joins `valid`, so the next search passes over it and its
    // repeats. In \"a?b?\" with '?' unknown, one error is reported.
    for (size_t at = 0; (at = keys.find_first_not_of(valid, at)) != std::string_view::npos;) {
        reader.Error(place, "'{}' is not a key of the palette", keys[at]);
        valid += keys[at];
    }
}

/// The width of most rows, so that it is the odd one that gets the blame.
int UsualWidth(const std::vector<std::string>& rows) {
    if (rows.empty()) return 0;
    const auto fellows = [&](const std::string& row) {
        return std::ranges::count(rows, row.size(), &std::string::size);
    };
    // Rows that all match the first skip the counting of each row against all others. Otherwise
    // widths of 3, 5 and 5 give 5, and the first row is blamed; on a tie the earlier row wins.
    const bool isEven = fellows(rows.front()) == std::ssize(rows);
    return static_cast<int>((isEven ? rows.front() : *std::ranges::max_element(rows, {}, fellows)).size());
}

void ReadGrid(Reader& reader, const YamlNode& node, Sprite& sprite) {
    if (!reader.Expect(node, YamlNode::Kind::Scalar)) return;
    std::vector<std::string>& rows = sprite.source.rows;
    std::istringstream lines(node.text);
    // A newline at the end adds no row, while a blank line in between counts as a row of width 0.
    // Empty text gives no rows, and the size check in `ReadValue` then reports it.
    for (std::string row; std::getline(lines, row);) rows.push_back(row);
    sprite.height = static_cast<int>(rows.size());
    sprite.width = UsualWidth(rows);

    // Shared by all rows, so that a key unknown in one is not reported again in the next.
    std::string valid = ValidKeys(reader);
    for (int y = 0; y < sprite.height; ++y) {
        if (std::ssize(rows[y]) != sprite.width) {
            reader.Error(node.PlaceOfRow(y), "ragged sprite: this row has {} pixels instead of {}",
                         rows[y].size(), sprite.width);
        }
        CheckKeys(reader, node.PlaceOfRow(y), rows[y], valid);
    }
}

/// A whole-number attribute of the `svg` element; 0 when there is none.
int SvgAttribute(std::string_view document, std::string_view name) {
    // Without an `svg` element `find` gives `npos`, for which `substr` would throw; capped at the
    // document's size, it yields an empty view.
    std::string_view element = document.substr(std::min(document.find("<svg"), document.size()));
    element = element.substr(0, element.find('>'));
    // The leading space keeps `width` from matching inside `stroke-width`.
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t start = element.find(opening);
    int value = 0;
    if (start != std::string_view::npos)
        std::from_chars(element.begin() + start + opening.size(), element.end(), value);
    // Parsing stops at the first character that is no digit, so \"12.5\" gives 12; text without a
    // leading number leaves the 0.
    return value;
}

void ReadSvg(Reader& reader, const YamlNode& node, Sprite& sprite) {
    sprite.source.svg = reader.ResolveFile(node);
    // A file that cannot be read counts as empty, so both sides become 0 and fail the size check.
    const std::string document = ReadFile(sprite.source.svg).value_or("");
    sprite.width = SvgAttribute(document, "width");
    sprite.height = SvgAttribute(document, "height");
}

void ReadPicture(Reader& reader, const YamlNode& node, Sprite& sprite) {
    if (node.IsScalar()) return ReadGrid(reader, node, sprite);
    if (!reader.ExpectKeys(node, {"pixels", "svg", "pivot", "border", "outline", "dither", "colors"})) return;
    const YamlNode* pixels = node.Find("pixels");
    const YamlNode* svg = node.Find("svg");
    // True when both are given as well as when neither is.
    if (!pixels == !svg) return reader.Error(node.place, "a sprite needs either 'pixels' or 'svg'");
    pixels ? ReadGrid(reader, *pixels, sprite) : ReadSvg(reader, *svg, sprite);
}

template <class T>
void ReadOption(Reader& reader, const YamlNode& node, std::string_view key, T& value) {
    if (const YamlNode* option = node.Find(key)) ReadValue(reader, *option, value);
}

void MakeRoomForOutline(Sprite& sprite) {
    sprite.width += 2;
    sprite.height += 2;
    sprite.pivot += {1, 1};
    // A margin of 0 stays 0, so that a side without a border does not gain one.
    for (int& margin : sprite.border) margin += margin > 0 ? 1 : 0;
}

}  // namespace

void ReadValue(Reader& reader, const YamlNode& node, Sprite& sprite) {
    ReadPicture(reader, node, sprite);
    ReadOption(reader, node, "outline", sprite.source.outline);
    ReadOption(reader, node, "dither", sprite.source.dither);
    ReadOption(reader, node, "colors", sprite.source.colors);
    ReadOption(reader, node, "border", sprite.border);
    if (!sprite.source.colors.empty()) {
        std::string valid = ValidKeys(reader);
        CheckKeys(reader, node.place, sprite.source.colors, valid);
    }

    const Vec2 size{static_cast<float>(sprite.width), static_cast<float>(sprite.height)};
    Vec2 fromTopLeft = size / 2;
    ReadOption(reader, node, "pivot", fromTopLeft);
    // The document measures the pivot from the top left, y down; the sprite keeps it from the
    // bottom left. At a height of 20, a y of 15 becomes 5.
    sprite.pivot = {fromTopLeft.x, size.y - fromTopLeft.y};

    // The 2 pixels held back are what `MakeRoomForOutline` may add to each side's length, so an
    // outlined sprite still fits on a page.
    if (std::min(sprite.width, sprite.height) < 1 ||
        std::max(sprite.width, sprite.height) > largestSide - 2) {
        return reader.Error(node.place, "a sprite's width and height must be from 1 to {}", largestSide - 2);
    }
    const auto [left, top, right, bottom] = sprite.border;
    // Negative margins are ruled out first, and subtracting instead of adding two margins keeps
    // huge values from overflowing. At a width of 16, margins of 10 and 7 fail, as 10 exceeds 9.
    if (std::ranges::min(sprite.border) < 0 || left > sprite.width - right || top > sprite.height - bottom) {
        return reader.Error(node.place, "the border does not fit inside the sprite");
    }
    if (sprite.source.outline) MakeRoomForOutline(sprite);
}
