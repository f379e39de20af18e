#include "engine/physics/TileCollider.h"

#include "engine/content/Schema.h"
#include "engine/physics/Convex.h"
#include "engine/render/TileMap.h"

namespace {

/// A flag for each cell of a map.
class CellFlags {
public:
    explicit CellFlags(const TileMap& map) : width(map.Width()), flags(map.Width() * map.Height()) {}

    uint8_t& At(int x, int y) { return flags[y * width + x]; }

private:
    int width;
    std::vector<uint8_t> flags;
};

Vec2 GridPoint(const TileMap& map, int x, int y) {
    return Vec2{static_cast<float>(x), static_cast<float>(y)} * map.cellSize;
}

/// Takes the widest run of cells that starts here, with as many rows above it as are just as full.
Rect TakeBlock(const TileMap& map, CellFlags& taken, int left, int bottom) {
    const auto runEnd = [&](int y, int limit) {
        int x = left;
        while (x < limit && map.IsSolid(x, y) && !taken.At(x, y)) ++x;
        return x;
    };
    const int right = runEnd(bottom, map.Width());
    int top = bottom;
    for (; runEnd(top, right) == right; ++top) std::fill_n(&taken.At(left, top), right - left, true);
    return {GridPoint(map, left, bottom), GridPoint(map, right, top)};
}

std::vector<Rect> FindBlocks(const TileMap& map) {
    std::vector<Rect> blocks;
    CellFlags taken(map);
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            if (map.IsSolid(x, y) && !taken.At(x, y)) blocks.push_back(TakeBlock(map, taken, x, y));
        }
    }
    return blocks;
}

/// A side of a cell, walked with the cell on the left.
struct CellSide {
    int alongX, alongY;
    int endX, endY;  // from the cell's bottom-left corner
};

constexpr CellSide sides[] = {{1, 0, 1, 0}, {0, 1, 1, 1}, {-1, 0, 0, 1}, {0, -1, 0, 0}};  // from the bottom
constexpr int sideCount = std::size(sides);

/// Walks round the ground from the bare underside of a cell, noting the undersides that it passes.
std::vector<Vec2> WalkLoop(const TileMap& map, CellFlags& walked, int x, int y) {
    std::vector<Vec2> corners;
    int heading = 0;
    while (heading != 0 || !std::exchange(walked.At(x, y), true)) {
        const CellSide& side = sides[heading];
        const bool goesOn = map.IsSolid(x + side.alongX, y + side.alongY);
        const bool meetsWall = map.IsSolid(x + side.alongX + side.alongY, y + side.alongY - side.alongX);
        if (!goesOn || meetsWall) corners.push_back(GridPoint(map, x + side.endX, y + side.endY));
        if (!goesOn) {
            heading = (heading + 1) % sideCount;
            continue;
        }
        x += side.alongX + (meetsWall ? side.alongY : 0);
        y += side.alongY - (meetsWall ? side.alongX : 0);
        if (meetsWall) heading = (heading + sideCount - 1) % sideCount;
    }
    return corners;
}

/// Every loop, round an island or inside a cave, has an underside somewhere.
std::vector<std::vector<Vec2>> FindOutline(const TileMap& map) {
    std::vector<std::vector<Vec2>> loops;
    CellFlags walked(map);
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            const bool isUnderside = map.IsSolid(x, y) && !map.IsSolid(x, y - 1);
            if (isUnderside && !walked.At(x, y)) loops.push_back(WalkLoop(map, walked, x, y));
        }
    }
    return loops;
}

}  // namespace

void TileCollider::Describe(Schema<TileCollider>& schema) {
    schema.Include<Collider>();
    schema.Check([](const TileCollider& collider, Problems& problems) {
        problems.Unless(collider.Get<TileMap>(), "needs a TileMap on the same object");
    });
}

void TileCollider::Trace(const Pose& pose, std::vector<Convex>& pieces) const {
    for (const Rect& block : Merge().blocks) {
        pieces.push_back(
            Convex::Box(pose.Apply(block.Centre() + offset), block.Size() * pose.scale, pose.right));
    }
}

const TileCollider::Merged& TileCollider::Merge() const {
    const TileMap* map = Get<TileMap>();
    if (map && (merged.revision != map->Revision() || merged.cellSize != map->cellSize)) {
        merged = {map->Revision(), map->cellSize, FindBlocks(*map), FindOutline(*map)};
    }
    return merged;
}
