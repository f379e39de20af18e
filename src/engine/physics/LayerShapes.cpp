#include "engine/physics/LayerShapes.h"

#include <numeric>

#include "engine/base/Prefetch.h"
#include "engine/base/Room.h"
#include "engine/physics/Collider.h"

namespace {

constexpr int mostCellsAcross = 48;
constexpr float cellsPerPiece = 8;  // most cells are then empty, and so are most searches
constexpr float smallestCell = 0.5f;
constexpr size_t roomyEntriesPerPiece = 8;

}  // namespace

void LayerShapes::Add(Collider& collider) {
    collider.place = static_cast<int>(colliders.size());
    colliders.push_back(&collider);
    MarkStale();
}

void LayerShapes::Remove(Collider& collider) {
    colliders[collider.place] = colliders.back();
    colliders.back()->place = collider.place;
    colliders.pop_back();
    collider.place = -1;
    MarkStale();
}

// The collider comes first, since its object is only known once it has arrived.
void LayerShapes::PrefetchAhead(const std::vector<Collider*>& colliders, size_t turn) {
    if (const size_t far = turn + 2 * Prefetch::turnsAhead; far < colliders.size())
        Prefetch::Bytes(colliders[far], sizeof(Collider));
    if (const size_t near = turn + Prefetch::turnsAhead; near < colliders.size())
        colliders[near]->Object().PrefetchPlacement();
}

void LayerShapes::Trace() {
    pieces.clear();
    owners.clear();
    for (size_t i = 0; i < colliders.size(); ++i) {
        PrefetchAhead(colliders, i);
        Collider* collider = colliders[i];
        collider->Trace(collider->Object().WorldPose(), pieces);
        while (owners.size() < pieces.size()) owners.push_back(collider);
    }
    isTraced = true;
}

void LayerShapes::FitGrid() {
    extent = pieces.front().bounds;
    float thicknessSum = 0;
    for (const Convex& piece : pieces) {
        extent = Enclose(extent, piece.bounds);
        thicknessSum += std::min(piece.bounds.Size().x, piece.bounds.Size().y);
    }
    const Vec2 size = extent.Size();
    const auto count = static_cast<float>(pieces.size());
    cellsPerUnit =
        1 / std::max({smallestCell, thicknessSum / count, std::max(size.x, size.y) / mostCellsAcross,
                      std::sqrt(size.x * size.y / (count * cellsPerPiece))});
    columns = CellAt(size.x * cellsPerUnit, mostCellsAcross) + 1;
    rows = CellAt(size.y * cellsPerUnit, mostCellsAcross) + 1;
}

/// A counting sort: each cell's count becomes its end, which then steps back to its start as it is filled.
void LayerShapes::Sort() {
    isSorted = true;
    if (PieceCount() == 0) return;
    FitGrid();
    const auto forEachCell = [this](const CellRange& range, auto visit) {
        for (int y = range.bottom; y <= range.top; ++y) {
            for (int x = range.left; x <= range.right; ++x) visit(cellStarts[y * columns + x]);
        }
    };

    // Room to spare, so that the same pieces lying differently need no more memory.
    cellStarts.reserve(mostCellsAcross * mostCellsAcross + 1);
    entries.reserve(pieces.capacity() * roomyEntriesPerPiece);

    cellStarts.assign(columns * rows + 1, 0);
    for (const Convex& piece : pieces) forEachCell(CellsOf(piece.bounds), [](uint32_t& count) { ++count; });
    std::partial_sum(cellStarts.begin(), cellStarts.end(), cellStarts.begin());
    entries.resize(cellStarts.back());
    for (uint32_t i = 0; i < pieces.size(); ++i) {
        const CellRange range = CellsOf(pieces[i].bounds);
        const Entry entry{pieces[i].bounds, i, static_cast<uint16_t>(range.left),
                          static_cast<uint16_t>(range.bottom)};
        forEachCell(range, [&](uint32_t& end) { entries[--end] = entry; });
    }
}

// The pieces and the grid may still describe colliders that have gone, so they are traced again when next
// needed.
void LayerShapes::ShrinkToFit() {
    ShrinkToPowerOfTwo(colliders);
    pieces.clear();
    ShrinkToPowerOfTwo(pieces);
    owners.clear();
    ShrinkToPowerOfTwo(owners);
    cellStarts.clear();
    ShrinkToPowerOfTwo(cellStarts);
    entries.clear();
    ShrinkToPowerOfTwo(entries);
    MarkStale();
}
