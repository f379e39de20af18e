/*
 * Divides an area into square cells, numbers each connected group of free cells as a region, and
 * searches that grid. `Scan` has to run first, as it sets the area, cell size and regions that the
 * rest read. Regions grow and lines advance only along the axes, never across a corner.
 */
#include "engine/navigation/CellGrid.h"

namespace {

// Marks a free cell that no region has claimed yet, so it must differ from `blocked` and from
// every region's number.
constexpr int unfilled = -2;

/// A line's progress through the cells along one axis.
struct Crossings {
    int step;
    // From 0.5 to 2.5 this is (1 - 0.5) / 2 = 0.25, then 0.75. Without movement on this axis it
    // stays infinite.
    float next;     // the share of the line at which it enters the next cell
    float spacing;  // and from one cell to the next

    /// In units of cells.
    Crossings(float from, float to, int cell)
        : step(to > from ? 1 : -1),
          next(to == from ? INFINITY
                          : (static_cast<float>(to > from ? cell + 1 : cell) - from) / (to - from)),
          spacing(to == from ? 0 : 1 / std::abs(to - from)) {}

    int Cross() {
        next += spacing;
        return step;
    }
};

}  // namespace

void CellGrid::Scan(const Rect& newArea, float newCellSize, const std::function<bool(Vec2)>& isBlocked) {
    area = newArea;
    cellSize = newCellSize;
    columns = static_cast<int>(std::ceil(area.Size().x / cellSize));
    rows = static_cast<int>(std::ceil(area.Size().y / cellSize));
    regions.clear();
    for (int y = 0; y < rows; ++y) {
        // All cells are marked before any region grows, since filling looks at neighbours.
        for (int x = 0; x < columns; ++x) regions.push_back(isBlocked(CentreOf({x, y})) ? blocked : unfilled);
    }

    int lastRegion = blocked;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (RegionOf({x, y}) == unfilled) FillRegion({x, y}, ++lastRegion);
        }
    }
}

void CellGrid::FillRegion(Cell seed, int region) {
    std::vector<Cell> open{seed};
    while (!open.empty()) {
        const Cell cell = open.back();
        open.pop_back();
        // Skips blocked cells and cells pushed twice. Neighbours outside the grid come here too,
        // so `RegionOf` must give them something other than `unfilled`.
        if (RegionOf(cell) != unfilled) continue;
        regions[IndexOf(cell)] = region;
        for (const Cell step : {Cell{1, 0}, Cell{0, 1}, Cell{-1, 0}, Cell{0, -1}})
            open.push_back(cell + step);
    }
}

CellGrid::Cell CellGrid::CellAt(Vec2 point) const {
    // A point on the far edge would fall one cell outside: with 10 columns, 10.0 is brought back
    // to 9.
    const Vec2 inCells = (area.ClosestPoint(point) - area.min) / cellSize;
    return {std::min(static_cast<int>(inCells.x), columns - 1),
            std::min(static_cast<int>(inCells.y), rows - 1)};
}

Vec2 CellGrid::CentreOf(Cell cell) const {
    return area.min + Vec2{static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f} * cellSize;
}

/// Searches in growing square rings, until no further ring can hold anything nearer.
std::optional<CellGrid::Cell> CellGrid::NearestFree(Vec2 point, int region) const {
    point = area.ClosestPoint(point);
    const Cell middle = CellAt(point);
    std::optional<Cell> nearest;
    float least = INFINITY;
    const auto offer = [&](Cell cell) {
        if (region == anyRegion ? !IsFree(cell) : RegionOf(cell) != region) return;
        const float distance = Distance(point, CentreOf(cell));
        if (distance >= least) return;
        nearest = cell;
        least = distance;
    };

    offer(middle);
    if (nearest) return nearest;
    const int rings = std::max(columns, rows);
    // The point is within half a cell of the middle's centre on each axis, so ring 2 holds nothing
    // nearer than 1.5 cells. A find at 1.2 cells ends the search before it.
    for (int ring = 1; ring < rings && (static_cast<float>(ring) - 0.5f) * cellSize < least; ++ring) {
        // Each side leaves its last corner to the next side, so ring 1 offers 8 cells, none twice.
        for (int along = -ring; along < ring; ++along) {
            offer(middle + Cell{along, -ring});
            offer(middle + Cell{ring, along});
            offer(middle + Cell{-along, ring});
            offer(middle + Cell{-ring, -along});
        }
    }
    return nearest;
}

/// Never steps diagonally, so no line slips between two cells that touch at a corner.
bool CellGrid::IsClear(Vec2 from, Vec2 to) const {
    Cell cell = CellAt(from);
    const Cell last = CellAt(to);
    from = (from - area.min) / cellSize;
    to = (to - area.min) / cellSize;
    Crossings x(from.x, to.x, cell.x);
    Crossings y(from.y, to.y, cell.y);
    while (IsFree(cell)) {
        if (cell == last) return true;
        // An axis that has reached its last cell steps no more, so rounding cannot carry the line
        // past its end. On a tie y goes first: (0.5, 0.5) to (1.5, 1.5) visits (0, 0), (0, 1) and
        // (1, 1).
        if (cell.y == last.y || (cell.x != last.x && x.next < y.next)) {
            cell.x += x.Cross();
        } else {
            cell.y += y.Cross();
        }
    }
    return false;
}
