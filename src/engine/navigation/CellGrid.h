#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

/// A rectangle of square cells, each blocked or part of a region of free cells that reach one another.
class CellGrid {
public:
    struct Cell {
        int x, y;

        Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
        bool operator==(const Cell&) const = default;
    };

    static constexpr int blocked = 0;  // the region of a blocked cell
    static constexpr int anyRegion = -1;

    void Scan(const Rect& newArea, float newCellSize, const std::function<bool(Vec2 centre)>& isBlocked);

    bool Covers(Vec2 point) const { return !regions.empty() && area.Contains(point); }
    float CellSize() const { return cellSize; }
    size_t CellCount() const { return regions.size(); }

    /// The nearest one, for a point outside.
    Cell CellAt(Vec2 point) const;
    Vec2 CentreOf(Cell cell) const;
    int IndexOf(Cell cell) const { return cell.y * columns + cell.x; }

    /// Beyond the edge, everything is blocked.
    int RegionOf(Cell cell) const {
        const bool isInside = cell.x >= 0 && cell.y >= 0 && cell.x < columns && cell.y < rows;
        return isInside ? regions[IndexOf(cell)] : blocked;
    }

    bool IsFree(Cell cell) const { return RegionOf(cell) != blocked; }
    /// The point's own cell if that will do. Nothing when no cell will.
    std::optional<Cell> NearestFree(Vec2 point, int region) const;
    /// Whether every cell on the straight line between two points is free.
    bool IsClear(Vec2 from, Vec2 to) const;

private:
    void FillRegion(Cell seed, int region);

    Rect area;
    float cellSize = 1;
    int columns = 0;
    int rows = 0;
    std::vector<int> regions;
};
