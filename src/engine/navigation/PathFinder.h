#pragma once

#include "engine/navigation/CellGrid.h"

/// Searches a grid for short ways, keeping its working memory from one search to the next.
class PathFinder {
public:
    explicit PathFinder(const CellGrid& grid) : grid(grid) {}

    /// After the grid has been scanned.
    void Prepare();

    /// The corners of a way, the last one first. It leaves a blocked start, or one beyond the grid, by the
    /// nearest free cell, and ends as near to a blocked or walled-off goal as it can. Empty when every cell
    /// is blocked.
    void Find(Vec2 start, Vec2 goal, std::vector<Vec2>& path);

private:
    using Cell = CellGrid::Cell;

    struct Visit {
        uint32_t search = 0;  // the rest holds only for that one
        int cost;
        Cell from;
    };

    struct Candidate {
        int estimate;
        int cost;
        Cell cell;
    };

    void Search(Cell first, Cell last);
    void Reach(Cell cell, Cell from, int cost, Cell last);
    void AddCorners(Cell first, Cell last, Vec2 start, std::vector<Vec2>& path) const;

    const CellGrid& grid;
    uint32_t search = 0;
    std::vector<Visit> visits;
    std::vector<Candidate> open;  // a heap, the most promising on top
};
