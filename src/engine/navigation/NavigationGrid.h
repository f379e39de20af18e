#pragma once

#include "engine/navigation/PathFinder.h"
#include "engine/scene/Component.h"

/// The part of the scene in which path agents know their way round the obstacles.
class NavigationGrid final : public Component {
public:
    Rect area;  // from the object's position
    float cellSize = 0.5f;
    LayerMask obstacles;
    float clearance = 0.5f;  // a cell is blocked when an obstacle comes this near to its centre

    static void Describe(Schema<NavigationGrid>& schema);

    /// The running grid that covers the point, or null.
    static NavigationGrid* At(Vec2 point);

    /// Takes effect in the next frame.
    void Rescan();
    void ScanIfDue();

    const CellGrid& Cells() const { return cells; }
    void FindPath(Vec2 start, Vec2 goal, std::vector<Vec2>& path) { finder.Find(start, goal, path); }

private:
    void OnEnable() override { scanFrame = 0; }

    std::optional<int64_t> scanFrame;
    CellGrid cells;
    PathFinder finder{cells};
};
