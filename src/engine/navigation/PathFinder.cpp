/*
 * Finds a way in up to three stages: Find moves both ends to free cells of one region and tries
 * the straight line, Search explores the cells if that is blocked, and AddCorners reduces the
 * trail left in visits to a few points. Prepare must follow a scan and come before Find.
 */
#include "engine/navigation/PathFinder.h"

namespace {

using Cell = CellGrid::Cell;

constexpr int straightCost = 10;
constexpr int diagonalCost = 14;
constexpr Cell neighbours[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

/// With nothing in the way.
int CostBetween(Cell a, Cell b) {
    const int across = std::abs(a.x - b.x);
    const int up = std::abs(a.y - b.y);
    // For 5 across and 2 up: 2 diagonal steps and 3 straight ones, 2 * 14 + 3 * 10 = 58.
    return std::min(across, up) * diagonalCost + std::abs(across - up) * straightCost;
}

/// Of two equal estimates, the one further along is tried first.
constexpr auto isLessPromising = [](const auto& a, const auto& b) {
    // The standard heap functions put the greatest element in front, so a higher estimate has to
    // count as less.
    return a.estimate != b.estimate ? a.estimate > b.estimate : a.cost < b.cost;
};

}  // namespace

void PathFinder::Prepare() {
    visits.resize(grid.CellCount());
    open.reserve(grid.CellCount());
}

void PathFinder::Find(Vec2 start, Vec2 goal, std::vector<Vec2>& path) {
    path.clear();
    const std::optional<Cell> first = grid.NearestFree(start, CellGrid::anyRegion);
    if (!first) return;
    // The region holds at least the first cell, so there is a result to dereference.
    const Cell last = *grid.NearestFree(goal, grid.RegionOf(*first));
    // CellAt gives an edge cell for a point outside, so the cells can match although the point is
    // off the grid; hence Covers as well.
    const bool isStartFree = *first == grid.CellAt(start) && grid.Covers(start);
    const bool isGoalFree = last == grid.CellAt(goal) && grid.Covers(goal);
    if (!isStartFree) start = grid.CentreOf(*first);

    path.push_back(isGoalFree ? goal : grid.CentreOf(last));
    if (!grid.IsClear(start, path.back())) {
        Search(*first, last);
        AddCorners(*first, last, start, path);
    }
    if (!isStartFree) path.push_back(start);
}

/// A*. Both cells are in one region, so it always gets there.
void PathFinder::Search(Cell first, Cell last) {
    // A new number makes the visits of earlier searches stale without clearing the array.
    ++search;
    open.clear();
    Reach(first, first, 0, last);
    while (open.front().cell != last) {
        std::ranges::pop_heap(open, isLessPromising);
        const auto [estimate, cost, cell] = open.back();
        open.pop_back();
        // A cell reached again at a lower cost leaves its older entry in the heap, which is
        // dropped here.
        if (cost > visits[grid.IndexOf(cell)].cost) continue;
        for (const Cell step : neighbours) {
            // A diagonal step needs both cells beside it free. For a straight step these two are
            // the cell itself and its target.
            const bool cutsCorner =
                !grid.IsFree(cell + Cell{step.x, 0}) || !grid.IsFree(cell + Cell{0, step.y});
            if (!cutsCorner && grid.IsFree(cell + step))
                Reach(cell + step, cell, cost + CostBetween({}, step), last);
        }
    }
}

void PathFinder::Reach(Cell cell, Cell from, int cost, Cell last) {
    Visit& visit = visits[grid.IndexOf(cell)];
    if (visit.search == search && visit.cost <= cost) return;
    visit = {search, cost, from};
    open.push_back({cost + CostBetween(cell, last), cost, cell});
    std::ranges::push_heap(open, isLessPromising);
}

/// Walks the found cells backwards, keeping only those that a straight line cannot skip.
void PathFinder::AddCorners(Cell first, Cell last, Vec2 start, std::vector<Vec2>& path) const {
    for (Cell cell = last;; cell = visits[grid.IndexOf(cell)].from) {
        const Vec2 before = cell == first ? start : grid.CentreOf(visits[grid.IndexOf(cell)].from);
        // The kept point sees this cell but not the one before it, so the way has to bend here.
        if (!grid.IsClear(before, path.back())) path.push_back(grid.CentreOf(cell));
        if (cell == first) return;
    }
}
