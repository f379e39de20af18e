/*
 * Turns the obstacles in an area into the cells that agents plan over. Enabling a grid or calling
 * Rescan only sets scanFrame, and ScanIfDue does the work once that frame has come. Before the
 * first scan there are no cells, so At passes the grid over.
 */
#include "engine/navigation/NavigationGrid.h"

#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

void NavigationGrid::Describe(Schema<NavigationGrid>& schema) {
    schema.Field("area", &NavigationGrid::area);
    schema.Field("cellSize", &NavigationGrid::cellSize);
    schema.Field("obstacles", &NavigationGrid::obstacles).Required();
    schema.Field("clearance", &NavigationGrid::clearance);
    schema.Check([](const NavigationGrid& grid, Problems& problems) {
        problems.Unless(grid.area.Size().x > 0 && grid.area.Size().y > 0, "area must not be empty");
        problems.Unless(grid.cellSize > 0, "cellSize must be above 0");
        problems.Unless(grid.clearance >= grid.cellSize / 2,
                        "clearance must be at least half of cellSize, or thin walls fall between the cells");
    });
}

NavigationGrid* NavigationGrid::At(Vec2 point) {
    for (NavigationGrid& grid : FindAll<NavigationGrid>()) {
        if (grid.IsRunning() && grid.cells.Covers(point)) return &grid;
    }
    return nullptr;
}

void NavigationGrid::Rescan() {
    scanFrame = Time::FrameCount() + 1;
}

void NavigationGrid::ScanIfDue() {
    // Frame 0, set on enabling, is due at once; a Rescan in frame 100 is due from frame 101.
    if (!scanFrame || Time::FrameCount() < *scanFrame) return;
    scanFrame.reset();
    cells.Scan({Position() + area.min, Position() + area.max}, cellSize, [this](Vec2 centre) {
        return Physics::OverlapCircle(centre, clearance, obstacles) != nullptr;
    });
    // The finder's visits are indexed by cell, so they must fit the new cell count before the next
    // search.
    finder.Prepare();
}
