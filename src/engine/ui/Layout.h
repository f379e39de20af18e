#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Measures.h"

/// Lines up the active children that have boxes, in child order. Their offsets count from the places it
/// gives them. A child without a box is left out, and hands the whole area on to its own children.
class Layout final : public Component {
public:
    enum class Flow { Row, Column, Grid };

    Flow flow = Flow::Row;
    Spacing spacing;
    Insets padding;
    Spot align;       // of all the children together, and of each across its row or column or in its cell
    int columns = 0;  // of a grid; 0 is as many as fit

    static void Describe(Schema<Layout>& schema);

    /// The size that holds the children. `given` is what the box is known to be, or 0, along each axis.
    Vec2 Measure(Vec2 given) const;
    void Arrange(const Rect& area, Inactive inactive) const;
    /// Whether its fields or its list of children differ from the last call.
    bool TakeChanges();

private:
    /// How the children share some room.
    struct Plan {
        Vec2 childRoom;  // what a child may stretch to, or 0
        Vec2 cell;       // the largest child
        int columns = 1;
        Vec2 size;
    };

    Plan MakePlan(Vec2 room) const;

    /// What it last arranged from.
    struct Inputs {
        Flow flow = Flow::Row;
        Spacing spacing;
        Insets padding;
        Spot align;
        int columns = 0;

        bool operator==(const Inputs&) const = default;
    };

    Inputs inputs;
    std::vector<const SceneObject*> children;
};
