/*
 * Measures and places children in a row, a column or a grid. `MakePlan` does the sums for both
 * `Measure` and `Arrange`, so a box sized by the one has room for what the other places. Padding
 * stays out of the plan: it is taken off the room first, and `Measure` adds it back.
 */
#include "engine/ui/Layout.h"

#include "engine/content/Schema.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"

namespace {

Vec2 Larger(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// The length of `count` cells with gaps between them.
float Span(int count, float cell, float gap) {
    // Three cells of 10 with gaps of 2 take 3 * 12 - 2 = 34. The lower limit matters when a
    // negative gap outweighs the cells.
    return std::max(0.0f, static_cast<float>(count) * (cell + gap) - gap);
}

/// A rectangle of `size` at that spot of `area`.
Rect Aligned(Vec2 size, const Rect& area, Spot spot) {
    // The same spot of both rectangles coincides: at (0.5, 0.5) the middles meet, at (1, 1) the
    // top right corners.
    const Vec2 corner = spot.In(area) - size * spot;
    return {corner, corner + size};
}

}  // namespace

void Layout::Describe(Schema<Layout>& schema) {
    schema.Field("flow", &Layout::flow);
    schema.Field("spacing", &Layout::spacing);
    schema.Field("padding", &Layout::padding);
    schema.Field("align", &Layout::align);
    schema.Field("columns", &Layout::columns);
    schema.Check([](const Layout& layout, Problems& problems) { RequireBox(layout, problems); });
}

Vec2 Layout::Measure(Vec2 given) const {
    // An axis given as 0 would turn negative once the padding is off, so it is held at 0, which
    // still means unknown.
    return MakePlan(Larger(given - padding.Total(), {})).size + padding.Total();
}

bool Layout::TakeChanges() {
    const Inputs now{
        .flow = flow, .spacing = spacing, .padding = padding, .align = align, .columns = columns};
    bool changed = std::exchange(inputs, now) != now;
    // The remembered pointers are only compared and never followed, as their objects may be gone
    // by now.
    if (!std::ranges::equal(children, Object().Children())) {
        children.assign(Object().Children().begin(), Object().Children().end());
        changed = true;
    }
    return changed;
}

Layout::Plan Layout::MakePlan(Vec2 room) const {
    // A column passes on its width and a row its height. A grid passes on neither.
    Plan plan{.childRoom = {flow == Flow::Column ? room.x : 0, flow == Flow::Row ? room.y : 0}};
    Vec2 total;
    int count = 0;
    for (const SceneObject* child : Object().Children()) {
        const Box* box = child->IsActiveSelf() ? child->Get<Box>() : nullptr;
        if (!box) continue;
        const Vec2 size = box->SizeIn(plan.childRoom);
        plan.cell = Larger(plan.cell, size);
        total += size + spacing;
        ++count;
    }
    if (count == 0) return plan;

    // Each child added a gap, and the last one has no neighbour after it.
    total -= spacing;
    if (flow == Flow::Grid) {
        const float pitch = plan.cell.x + spacing.x;
        // The extra gap stands for the one that the last column lacks: with a room of 100, cells
        // of 30 and gaps of 5, 105 / 35 gives 3 columns, where 100 / 35 would give 2. Without a
        // known width, all go in one row.
        const int fitting = room.x > 0 && pitch > 0 ? static_cast<int>((room.x + spacing.x) / pitch) : count;
        // At least one column, even if the room is narrower than a cell. The limits need a count
        // above 0, which the return above ensures.
        plan.columns = std::clamp(columns > 0 ? columns : fitting, 1, count);
        // Rounds up: 7 children in 3 columns make 9 / 3 = 3 rows.
        const int rows = (count + plan.columns - 1) / plan.columns;
        plan.size = {Span(plan.columns, plan.cell.x, spacing.x), Span(rows, plan.cell.y, spacing.y)};
    } else {
        plan.columns = flow == Flow::Row ? count : 1;
        plan.size = flow == Flow::Row ? Vec2{total.x, plan.cell.y} : Vec2{plan.cell.x, total.y};
    }
    return plan;
}

void Layout::Arrange(const Rect& area, Inactive inactive) const {
    const Rect inner = padding.Within(area);
    const Plan plan = MakePlan(inner.Size());
    const Rect block = Aligned(plan.size, inner, align);

    Vec2 pen{block.min.x, block.max.y};  // the top left of the next cell
    int column = 0;
    for (const SceneObject* child : Object().Children()) {
        if (inactive == Inactive::Skip && !child->IsActiveSelf()) continue;
        Box* box = child->Get<Box>();
        if (!box) {
            if (!child->Get<Canvas>()) Box::LayOutChildren(*child, area, inactive);
            continue;
        }

        const Vec2 size = box->SizeIn(plan.childRoom);
        // Along a row or column a cell is as long as its child, so `align` moves the child only
        // across it. In a grid each cell has the size of the largest child.
        const Vec2 cell{flow == Flow::Row ? size.x : plan.cell.x,
                        flow == Flow::Column ? size.y : plan.cell.y};
        box->Fill(Aligned(size, {{pen.x, pen.y - cell.y}, {pen.x + cell.x, pen.y}}, align), inactive);
        // An inactive child is placed where the next active one goes, but takes up no cell, since
        // the plan did not count it.
        if (!child->IsActiveSelf()) continue;

        pen.x += cell.x + spacing.x;
        // A row has as many columns as children, so it never wraps before its end; a column has
        // one, so it wraps after each child.
        if (++column == plan.columns) {
            pen = {block.min.x, pen.y - cell.y - spacing.y};
            column = 0;
        }
    }
}
