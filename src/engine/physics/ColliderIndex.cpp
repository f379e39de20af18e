/*
 * Files running colliders by layer and answers ray and overlap queries from those lists. Add
 * records the layer in `filedLayer` and Remove relies on that record, so the two agree even if the
 * object's layer has changed meanwhile. Review refiles such colliders, and marks the layers stale
 * because fields such as a radius can change without a call. Until then, queries find a collider
 * under its old layer.
 */
#include "engine/physics/ColliderIndex.h"

#include "engine/base/Room.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"

ColliderIndex::ColliderIndex(const Content& content) {
    const std::vector<const LayerDefinition*> definitions = content.All<LayerDefinition>();
    for (const LayerDefinition* first : definitions) {
        const Layer layer(first->name);
        meets[layer.Index()].bits |= first->meets.bits;
        for (int other = 0; other < Layer::maxCount; ++other) {
            // Makes the relation mutual: if layer 2 lists layer 5, then 5 also meets 2.
            if (first->meets.bits >> other & 1) meets[other].Add(layer);
        }
    }
}

void ColliderIndex::Add(Collider& collider) {
    // Given once, so a collider that stops and runs again keeps its place in the order. 0 means
    // that it has not run yet.
    if (collider.serial == 0) collider.serial = ++lastSerial;
    collider.filedLayer = collider.Object().layer;
    used.Add(collider.filedLayer);
    Of(collider.filedLayer).Add(collider);
}

void ColliderIndex::ShrinkToFit() {
    for (LayerShapes& layer : layers) layer.ShrinkToFit();
    // Both are made again by each review.
    for (std::vector<Collider*>* list : {&solids, &misfiled}) {
        list->clear();
        ShrinkToPowerOfTwo(*list);
    }
}

void ColliderIndex::Remove(Collider& collider) {
    Of(collider.filedLayer).Remove(collider);
}

std::span<Collider* const> ColliderIndex::Review() {
    solids.clear();
    misfiled.clear();
    ForEachLayer(LayerMask::All(), [&](int index) {
        layers[index].MarkStale();
        const std::vector<Collider*>& colliders = layers[index].Colliders();
        for (size_t i = 0; i < colliders.size(); ++i) {
            LayerShapes::PrefetchAhead(colliders, i);
            Collider* collider = colliders[i];
            // A trigger that still has solid state is included, so that the solver gets to see the
            // change.
            if (!collider->isTrigger || collider->solid) solids.push_back(collider);
            if (collider->Object().layer != collider->filedLayer) misfiled.push_back(collider);
        }
    });
    // Done after the walk, since refiling alters the lists being walked.
    for (Collider* collider : misfiled) {
        Remove(*collider);
        Add(*collider);
    }
    return solids;
}

std::optional<RayHit> ColliderIndex::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask,
                                             LayerMask escapes) {
    // A circle of radius 0 stands for the starting point. A collider over that point is hit at
    // distance 0 or, when its layer is in `escapes`, ignored for the whole ray.
    const ColliderList around = Overlapping(Convex::Circle(origin, 0), mask);
    for (Collider* collider : around) {
        if (!escapes.Contains(collider->filedLayer)) return RayHit{collider, origin, -direction, 0};
    }

    std::optional<RayHit> first;
    const auto test = [&](Collider& collider, const Convex& piece) {
        // The nearest hit so far becomes the limit: after one at 4, a piece at 6 is no longer
        // accepted.
        const auto entry = piece.Raycast(origin, direction, first ? first->distance : length);
        if (!entry || std::ranges::count(around, &collider) > 0) return;
        first = {&collider, origin + direction * entry->distance, entry->normal, entry->distance};
    };
    const Rect swept = Convex::Capsule(origin, origin + direction * length, 0).bounds;
    ForEachLayer(mask, [&](int index) { layers[index].ForEachNear(swept, test); });
    return first;
}

ColliderList ColliderIndex::Overlapping(const Convex& shape, LayerMask mask) {
    ColliderList list;
    std::vector<Collider*>& found = list.colliders;
    ForEachLayer(mask, [&](int index) {
        layers[index].ForEachNear(shape.bounds, [&](Collider& collider, const Convex& piece) {
            if (shape.Overlaps(piece)) found.push_back(&collider);
        });
    });
    // A collider is found once for each overlapping piece. Sorting by serial gives a fixed order
    // and puts such repeats side by side, as std::unique needs.
    std::ranges::sort(found, {}, &Collider::serial);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return list;
}
