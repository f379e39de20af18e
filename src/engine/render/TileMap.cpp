/*
 * Reads a grid of characters and a legend from YAML, then draws the cells in view with pictures
 * chosen by their neighbours. Draw turns the view into ranges of cells and passes each cell to
 * DrawCell, which gets a role from LooksOpen and RoleOfSolid and a sprite from the cell's tileset.
 * Cells are stored bottom row first, so cell (x, y) is at y * width + x in all of these steps.
 */
#include "engine/render/TileMap.h"

#include "engine/content/Schema.h"
#include "engine/render/Painter.h"
#include "engine/render/Tileset.h"

namespace {

// Coordinates beyond the grid are clamped to the closest edge cell: on a map 4 cells wide, x = 6
// reads column 3. The grid must have at least one cell, which Draw checks first.
char NearestCell(const TileMap& map, int x, int y) {
    return map.rows
        .cells[std::clamp(y, 0, map.Height() - 1) * map.Width() + std::clamp(x, 0, map.Width() - 1)];
}

// Nothing outside a bounded map looks open, so ground that reaches the border gets no edge tiles
// there. On an endless map the clamped edge cell decides.
bool LooksOpen(const TileMap& map, int x, int y) {
    return (map.endless || map.Contains(x, y)) && NearestCell(map, x, y) == TileMap::emptyCell;
}

/// The cells along one axis that lie between two coordinates, as the first and one past the last.
std::pair<int, int> CellsBetween(const TileMap& map, float from, float to, int count) {
    // Rounding outwards keeps cells that are partly in view. With cellSize 0.5, the span -0.3 to
    // 1.2 gives -1 and 3, which a bounded map of 2 cells cuts to 0 and 2. A span wholly outside
    // leaves nothing to loop over.
    const int first = RoundToInt(std::floor(from / map.cellSize));
    const int end = RoundToInt(std::ceil(to / map.cellSize));
    return map.endless ? std::pair(first, end) : std::pair(std::max(first, 0), std::min(end, count));
}

void DrawCell(const TileMap& map, Painter& painter, const Pose& pose, int x, int y) {
    const auto draw = [&](int ownerY, TileRole role) {
        // The owner supplies the tileset, while variant and area come from the cell being drawn.
        // An empty owner finds no tileset, as the legend's reader refuses emptyCell as a key, so a
        // trim appears only next to ground.
        const Tileset* tileset = map.legend.Find(NearestCell(map, x, ownerY));
        const Picture tile = tileset ? tileset->Pick(role, x, y) : nullptr;
        if (!tile.sprite) return;
        const Vec2 cell{static_cast<float>(x), static_cast<float>(y)};
        const Rect area{cell * map.cellSize, (cell + Vec2{1, 1}) * map.cellSize};
        painter.Draw(tile, PlaceQuad(MakeQuad(area, {{}, tile.Size()}, map.color), pose));
    };
    if (LooksOpen(map, x, y)) {
        draw(y - 1, TileRole::above);
        draw(y + 1, TileRole::below);
    } else {
        draw(y, RoleOfSolid(map, x, y));
    }
}

}  // namespace

const Tileset* TileLegend::Find(char symbol) const {
    for (const auto& [known, tileset] : entries) {
        if (known == symbol) return tileset;
    }
    return nullptr;
}

void TileMap::Describe(Schema<TileMap>& schema) {
    schema.Include<Drawable>();
    schema.Field("rows", &TileMap::rows).Required();
    schema.Field("legend", &TileMap::legend);
    schema.Field("cellSize", &TileMap::cellSize);
    schema.Field("color", &TileMap::color);
    schema.Field("endless", &TileMap::endless);
    schema.Check([](const TileMap& map, Problems& problems) {
        problems.Unless(map.cellSize > 0, "cellSize must be above 0");
        const auto unknown = std::ranges::find_if(
            map.rows.cells, [&](char symbol) { return symbol != emptyCell && !map.legend.Find(symbol); });
        if (unknown != map.rows.cells.end()) problems.Add(fmt::format("'{}' is not in the legend", *unknown));
    });
}

void TileMap::SetCell(int x, int y, char symbol) {
    if (!Contains(x, y)) return;
    if (std::exchange(rows.cells[y * Width() + x], symbol) != symbol) ++revision;
}

void TileMap::Draw(Painter& painter) {
    if (rows.empty()) return;
    const Pose pose = Object().DrawnPose();
    const Rect view = painter.ViewFrom(pose);
    const auto [firstX, endX] = CellsBetween(*this, view.min.x, view.max.x, Width());
    const auto [firstY, endY] = CellsBetween(*this, view.min.y, view.max.y, Height());
    for (int y = firstY; y < endY; ++y) {
        for (int x = firstX; x < endX; ++x) DrawCell(*this, painter, pose, x, y);
    }
}

TileRole RoleOfSolid(const TileMap& map, int x, int y) {
    using enum TileRole;
    // By whether it is open above and below, then by the open side.
    constexpr TileRole roles[2][2][3] = {
        {{fill, left, right}, {bottom, bottomLeft, bottomRight}},
        {{top, topLeft, topRight}, {ledge, ledgeLeft, ledgeRight}},
    };
    // The left side wins when both are open. Open above and to the right only gives
    // roles[1][0][2], which is topRight.
    const int side = LooksOpen(map, x - 1, y) ? 1 : LooksOpen(map, x + 1, y) ? 2 : 0;
    const TileRole role = roles[LooksOpen(map, x, y + 1)][LooksOpen(map, x, y - 1)][side];
    if (role != fill) return role;
    // Reached only when none of the four direct neighbours looks open.
    const bool isInsideCorner = LooksOpen(map, x - 1, y + 1) || LooksOpen(map, x + 1, y + 1);
    return isInsideCorner || LooksOpen(map, x, y + 2) ? shallow : fill;
}

void ReadValue(Reader& reader, const YamlNode& node, TileRows& rows) {
    if (!reader.Expect(node, YamlNode::Kind::Scalar)) return;
    rows = {};
    for (std::string_view rest = node.text; !rest.empty(); ++rows.height) {
        std::string row(rest.substr(0, rest.find('\n')));
        // The last row may have no newline after it, so the step is capped at what is left.
        rest.remove_prefix(std::min(rest.size(), row.size() + 1));
        if (rows.height == 0) rows.width = static_cast<int>(row.size());
        if (std::ssize(row) != rows.width) {
            reader.Error(node.PlaceOfRow(rows.height), "this row has {} cells, but the first has {}",
                         row.size(), rows.width);
            row.resize(rows.width, TileMap::emptyCell);
        }
        // The text starts with the top row, so each new row goes in front: "ab" then "cd" gives
        // "cdab", and cell (0, 0) is 'c'.
        rows.cells.insert(0, row);
    }
}

void ReadValue(Reader& reader, const YamlNode& node, TileLegend& legend) {
    if (!reader.Expect(node, YamlNode::Kind::Map)) return;
    legend = {};
    for (const YamlNode& entry : node.children) {
        if (entry.key.size() != 1 || entry.key[0] == TileMap::emptyCell) {
            reader.Error(entry.place, "a key of the legend is one character, and not '{}'",
                         TileMap::emptyCell);
            continue;
        }
        ReadValue(reader, entry, legend.entries.emplace_back(entry.key[0], nullptr).second);
    }
}
