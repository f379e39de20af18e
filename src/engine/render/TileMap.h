#pragma once

#include "engine/render/Drawable.h"

enum class TileRole;
struct Tileset;

/// The rows of a tile map as content writes them: a block of characters, top row first.
struct TileRows {
    int width = 0;
    int height = 0;
    std::string cells;  // bottom row first

    bool empty() const { return cells.empty(); }
};

/// Which tileset each character of the rows stands for.
struct TileLegend {
    std::vector<std::pair<char, const Tileset*>> entries;

    /// Null for a character that it does not list.
    const Tileset* Find(char symbol) const;
};

/// A grid of ground whose tiles are picked from their neighbours. Cell (0, 0) has its bottom-left corner at
/// the object's origin; x runs right and y up.
class TileMap final : public Drawable {
public:
    static constexpr char emptyCell = '.';

    TileRows rows;
    TileLegend legend;
    float cellSize = 0.5f;
    Color color;
    bool endless = false;  // the edge cells are drawn on outwards, as far as the view goes

    TileMap() { sortingLayer = SortingLayer::Terrain; }
    static void Describe(Schema<TileMap>& schema);

    int Width() const { return rows.width; }
    int Height() const { return rows.height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }

    /// False beyond the map's edge.
    bool IsSolid(int x, int y) const { return Contains(x, y) && rows.cells[y * Width() + x] != emptyCell; }

    /// `symbol` is `emptyCell` or in the legend. Beyond the map's edge nothing happens.
    void SetCell(int x, int y, char symbol);
    /// Counts up whenever cells may have changed.
    uint32_t Revision() const { return revision; }

    void Draw(Painter& painter) override;

private:
    void OnEnable() override { ++revision; }

    uint32_t revision = 0;
};

/// What the neighbours of a solid cell make of it.
TileRole RoleOfSolid(const TileMap& map, int x, int y);

void ReadValue(Reader& reader, const YamlNode& node, TileRows& rows);
void ReadValue(Reader& reader, const YamlNode& node, TileLegend& legend);
