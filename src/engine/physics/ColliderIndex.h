#pragma once

#include <bit>

#include "engine/physics/LayerShapes.h"
#include "engine/physics/Physics.h"

class Content;

/// Every running collider, filed by layer, and which layers meet.
class ColliderIndex {
public:
    explicit ColliderIndex(const Content& content);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ShrinkToFit();
    LayerShapes& Of(Layer layer) { return layers[layer.Index()]; }

    /// Catches up with what changes without notice: fields and layers. Gives the colliders that the solver
    /// must look at, which are good until a callback runs.
    std::span<Collider* const> Review();

    bool Meet(Layer a, Layer b) const { return meets[a.Index()].Contains(b); }

    /// Calls `visit(LayerShapes&, LayerShapes&)` once for every two layers that meet and hold colliders.
    template <class Visitor>
    void ForEachMeeting(Visitor&& visit) {
        ForEachLayer(LayerMask::All(), [&](int first) {
            ForEachLayer(meets[first], [&](int second) {
                if (first <= second) visit(layers[first], layers[second]);
            });
        });
    }

    std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask,
                                  LayerMask escapes);
    ColliderList Overlapping(const Convex& shape, LayerMask mask);

private:
    /// Calls `visit(index)` for the layers of the mask that hold colliders.
    template <class Visitor>
    void ForEachLayer(LayerMask mask, Visitor&& visit) {
        for (uint64_t bits = mask.bits & used.bits; bits != 0; bits &= bits - 1) {
            const int index = std::countr_zero(bits);
            if (!layers[index].Colliders().empty()) visit(index);
        }
    }

    std::array<LayerShapes, Layer::maxCount> layers;
    std::array<LayerMask, Layer::maxCount> meets;
    LayerMask used;
    uint32_t lastSerial = 0;
    std::vector<Collider*> solids;
    std::vector<Collider*> misfiled;
};
