/*
 * Reads the interface's measures from YAML and fits one shape into another. For spots and anchors,
 * a single value is a name looked up in `presets`; elsewhere it is a number that stands for all
 * sides or both axes. Lists go through `ReadPair` and `ReadCorners`, which widen short forms to
 * full ones.
 */
#include "engine/ui/Measures.h"

#include "engine/content/ReadValue.h"

namespace {

struct Preset {
    std::string_view name;
    Rect anchor;
};

// How many entries at the front of `presets` are also spots. A new spot belongs among them and
// raises this count; `ReadValue` for a `Spot` takes only the lower corner, so both corners must be
// equal there.
constexpr size_t spotCount = 9;
constexpr Preset presets[] = {
    {"centre", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"top_left", {{0, 1}, {0, 1}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top_right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom_left", {{0, 0}, {0, 0}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom_right", {{1, 0}, {1, 0}}},
    // The rest are not spots.
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch_across", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch_top", {{0, 1}, {1, 1}}},
    {"stretch_bottom", {{0, 0}, {1, 0}}},
    {"stretch_down", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch_left", {{0, 0}, {0, 1}}},
    {"stretch_right", {{1, 0}, {1, 1}}},
};

Rect ReadPreset(Reader& reader, const YamlNode& node, std::string_view noun, size_t count) {
    std::vector<std::string_view> names;
    for (const Preset& preset : std::span(presets, count)) names.push_back(preset.name);
    // The names were gathered from the front of the table in order, so an index among them is also
    // an index into `presets`.
    return presets[ReadChoice(reader, node, noun, names, 0)].anchor;
}

/// One number stands for both.
Vec2 ReadPair(Reader& reader, const YamlNode& node) {
    Vec2 pair;
    if (node.IsScalar()) {
        ReadValue(reader, node, pair.x);
        pair.y = pair.x;
    } else {
        ReadValue(reader, node, pair);
    }
    return pair;
}

/// A pair stands for both corners.
Rect ReadCorners(Reader& reader, const YamlNode& node) {
    Rect corners;
    // `[8, 4]` becomes (8, 4) for both corners: as insets, 8 at the left and right, 4 at the
    // bottom and top. A lone 8 becomes 8 on all four sides.
    if (node.children.size() > 2) {
        ReadValue(reader, node, corners);
    } else {
        corners.min = corners.max = ReadPair(reader, node);
    }
    return corners;
}

}  // namespace

void ReadValue(Reader& reader, const YamlNode& node, Spot& spot) {
    // `Spot` cannot be made from a `Vec2`, so the value is assigned to its base part.
    static_cast<Vec2&>(spot) =
        node.IsScalar() ? ReadPreset(reader, node, "spot", spotCount).min : ReadPair(reader, node);
}

void ReadValue(Reader& reader, const YamlNode& node, Anchor& anchor) {
    static_cast<Rect&>(anchor) =
        node.IsScalar() ? ReadPreset(reader, node, "anchor", std::size(presets)) : ReadCorners(reader, node);
}

void ReadValue(Reader& reader, const YamlNode& node, Insets& insets) {
    const Rect corners = ReadCorners(reader, node);
    insets = {corners.min, corners.max};
}

void ReadValue(Reader& reader, const YamlNode& node, Spacing& spacing) {
    spacing = {ReadPair(reader, node)};
}

Rect FitInside(const Rect& area, Vec2 size) {
    if (size.x <= 0 || size.y <= 0) return area;
    // A size of 20 by 20 in an area of 100 by 50 grows by min(5, 2.5) to 50 by 50. An empty size
    // has no shape to keep and would divide by zero, so it gets the whole area.
    return Rect::Around(area.Centre(), size * std::min(area.Size().x / size.x, area.Size().y / size.y));
}

Rect CropToShape(Vec2 size, Vec2 shape) {
    if (shape.x <= 0 || shape.y <= 0) return {{}, size};
    // For a square shape of 50, a picture of 200 by 100 gives min(4, 2) = 2, so the middle 100 by
    // 100 is kept and 50 is lost at each side.
    return Rect::Around(size / 2, shape * std::min(size.x / shape.x, size.y / shape.y));
}
