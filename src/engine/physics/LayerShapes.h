#pragma once

#include <span>
#include <vector>

#include "engine/physics/Convex.h"

class Collider;

/// The running colliders of one layer. Their pieces are traced when somebody looks, and sorted into a grid
/// when somebody searches, so a layer that only moves costs nothing and one that is only walked costs little.
class LayerShapes {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale() { isTraced = isSorted = false; }
    void ShrinkToFit();

    const std::vector<Collider*>& Colliders() const { return colliders; }
    /// For a loop over `colliders` that reads each one and its object: asks for those of later turns.
    static void PrefetchAhead(const std::vector<Collider*>& colliders, size_t turn);

    size_t PieceCount() {
        if (!isTraced) Trace();
        return pieces.size();
    }

    /// Calls `visit(Collider&, const Convex&)` for every piece.
    template <class Visitor>
    void ForEach(Visitor&& visit) {
        for (size_t i = 0, count = PieceCount(); i < count; ++i) visit(*owners[i], pieces[i]);
    }

    /// The same for those whose bounds overlap `area`, once each.
    template <class Visitor>
    void ForEachNear(const Rect& area, Visitor&& visit) {
        if (!isSorted) Sort();
        if (pieces.empty() || !area.Overlaps(extent)) return;
        const CellRange range = CellsOf(area);
        for (int y = range.bottom; y <= range.top; ++y) {
            for (int x = range.left; x <= range.right; ++x) {
                for (const Entry& entry : EntriesOf(x, y)) {
                    const bool isFirstShared = x == std::max<int>(range.left, entry.left) &&
                                               y == std::max<int>(range.bottom, entry.bottom);
                    if (isFirstShared && entry.bounds.Overlaps(area)) {
                        visit(*owners[entry.piece], pieces[entry.piece]);
                    }
                }
            }
        }
    }

private:
    struct CellRange {
        int left, bottom, right, top;
    };

    /// A piece, as listed in each of the cells that it reaches.
    struct Entry {
        Rect bounds;
        uint32_t piece;
        uint16_t left, bottom;  // its first cell
    };

    void Trace();
    void Sort();
    void FitGrid();

    CellRange CellsOf(const Rect& area) const {
        const Vec2 from = (area.min - extent.min) * cellsPerUnit;
        const Vec2 to = (area.max - extent.min) * cellsPerUnit;
        return {CellAt(from.x, columns), CellAt(from.y, rows), CellAt(to.x, columns), CellAt(to.y, rows)};
    }

    /// In this order of arguments, a position that is not a number gives cell 0.
    static int CellAt(float position, int count) {
        return static_cast<int>(std::min(std::max(0.0f, position), static_cast<float>(count - 1)));
    }

    std::span<const Entry> EntriesOf(int x, int y) const {
        const int cell = y * columns + x;
        return {entries.data() + cellStarts[cell], entries.data() + cellStarts[cell + 1]};
    }

    std::vector<Collider*> colliders;
    bool isTraced = true;
    std::vector<Convex> pieces;
    std::vector<Collider*> owners;  // of each piece

    bool isSorted = true;
    Rect extent;
    float cellsPerUnit = 1;
    int columns = 1;
    int rows = 1;
    std::vector<uint32_t> cellStarts;  // in `entries`
    std::vector<Entry> entries;
};
