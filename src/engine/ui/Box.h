#pragma once

#include <optional>

#include "engine/scene/Scene.h"
#include "engine/ui/Measures.h"

class Layout;
class Problems;

/// The rectangle of an interface object, in canvas units. The object's origin is the box's pivot.
///
/// It may be moved by its offset or, like any object, by its position: the other follows.
class Box final : public Component {
public:
    Anchor anchor;
    std::optional<Spot> pivot;  // the middle of the anchor, unless set
    Vec2 size;                  // 0 fits the content; not used along an axis that stretches
    Insets margin;              // along the axes that stretch
    bool crops = false;         // descendants neither show nor catch pointers outside it

    static void Describe(Schema<Box>& schema);

    /// From the anchor, or from the place that the parent's layout gives it, to the pivot.
    Vec2 Offset() const { return WasMoved() ? Object().LocalPosition() - anchorPoint : offset; }
    void SetOffset(Vec2 value);

    /// As last laid out, in the object's own space.
    const Rect& Area() const { return area; }
    /// Whether a world position lies in the box.
    bool Contains(Vec2 position) const;

    /// Lays out its canvas now, for code that has changed something and needs the result in the same frame.
    void Refresh();

    // For canvases and layouts.

    /// For each axis: 0 where the box fits its content, and 1 where it does not.
    Vec2 FixedAxes() const;
    /// The size it takes in a parent with that much room. An axis without room is not known yet.
    Vec2 SizeIn(Vec2 room) const;
    /// Takes that size at that place of the parent's space, and lays out its descendants.
    void Fill(const Rect& place, Inactive inactive);
    /// An object without a box hands its parent's area on to its children.
    static void LayOutChildren(const SceneObject& parent, const Rect& parentArea, Inactive inactive);
    /// Lays out again those of the active boxes below `parent` whose inputs have changed since they were last
    /// laid out. Where the parent `arranges` its children instead, a change among them is left to it: the
    /// answer says whether there was one.
    static bool CatchUpChildren(const SceneObject& parent, const Rect& parentArea, bool arranges);

private:
    void OnCreate() override { Settle(); }
    void OnEnable() override { Settle(); }
    void OnDestroy() override;

    void Settle();
    bool WasMoved() const { return Object().LocalPosition() != placedAt; }
    Spot Pivot() const { return pivot.value_or(Spot(anchor.Centre().x, anchor.Centre().y)); }
    Vec2 ContentSize(Vec2 given) const;
    Rect AnchoredPlace(const Rect& parentArea) const;
    const Layout* Arranger() const;
    /// Whether anything that its place and size are worked out from, besides its parent's area and the sizes
    /// of the children that its layout arranges, differs from the last call. Its offset is not: a new one
    /// takes no layout to apply.
    bool TakeChanges();

    /// What it was last laid out from.
    struct Inputs {
        Anchor anchor;
        std::optional<Spot> pivot;
        Vec2 size;
        Insets margin;
        const SceneObject* parent = nullptr;
        // Of the object, if it was active: this also tells of its being hidden and shown again.
        std::optional<uint32_t> life;
        const Layout* arranger = nullptr;
        int graphicCount = 0;

        bool operator==(const Inputs&) const = default;
    };

    Vec2 offset;
    Vec2 placedAt;  // the local position that layout last gave the object
    Vec2 anchorPoint;
    Rect area;
    Inputs inputs;
};

/// The upright rectangle around `area` once `pose` has placed it.
Rect BoundsOf(const Rect& area, const Pose& pose);

/// The check of every component that is nothing without a box.
void RequireBox(const Component& component, Problems& problems);
