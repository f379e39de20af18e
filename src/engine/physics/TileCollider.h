#pragma once

#include <optional>

#include "engine/physics/Collider.h"

/// The filled cells of its object's tile map as one shape: seamless to bodies, and solid inside to the rest.
class TileCollider final : public Collider {
public:
    static void Describe(Schema<TileCollider>& schema);

private:
    /// The map's cells joined up, in its own space.
    struct Merged {
        std::optional<uint32_t> revision;
        float cellSize = 0;
        std::vector<Rect> blocks;
        std::vector<Loop> outline;
    };

    void Trace(const Pose& pose, std::vector<Convex>& pieces) const override;
    std::span<const Loop> Outline() const override { return Merge().outline; }

    const Merged& Merge() const;

    mutable Merged merged;
};
