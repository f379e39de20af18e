/*
 * Works out the size and place of boxes from their parent's area and writes the result to the
 * object's local position. `Fill` lays out a whole subtree, while `CatchUpChildren` walks the tree
 * and calls `Fill` only where inputs have changed. Areas pass down from parent to child, and the
 * sizes of boxes that fit their content come back up through `SizeIn` and `ContentSize`. `Fill`
 * ends its own part with `TakeChanges`, which records the inputs it used, so that the next walk
 * does not take them for new.
 */
#include "engine/ui/Box.h"

#include "engine/content/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

void Box::Describe(Schema<Box>& schema) {
    schema.Field("anchor", &Box::anchor);
    schema.Field("pivot", &Box::pivot);
    schema.Field("offset", &Box::offset);
    schema.Field("size", &Box::size);
    schema.Field("margin", &Box::margin);
    schema.Field("crops", &Box::crops);
    // Not for authors: it must be copied and restored along with the position that it is compared with.
    schema.Field("placedAt", &Box::placedAt);
}

void Box::SetOffset(Vec2 value) {
    offset = value;
    placedAt = anchorPoint + offset;
    // Afterwards the position equals `placedAt`, so `Offset` returns the stored value again until
    // something else moves the object.
    if (WasMoved()) Object().SetLocalPosition(placedAt);
}

bool Box::Contains(Vec2 position) const {
    const Pose& pose = Object().WorldPose();
    return pose.scale.x != 0 && pose.scale.y != 0 && area.Contains(pose.Unapply(position));
}

void Box::Refresh() {
    if (Canvas* canvas = Object().GetInParents<Canvas>()) canvas->LayOut();
}

// The first box of a menu that opens lays out all the others with it.
void Box::Settle() {
    // Once a layout has reached this box, the recorded life matches and the walk is not repeated
    // for it.
    if (inputs.life != Object().Life()) Refresh();
}

// Taken off an object that stays, it leaves its children to its parent's area and its place in its parent's
// layout empty.
void Box::OnDestroy() {
    if (!Object().IsActive()) return;
    if (Canvas* canvas = Object().GetInParents<Canvas>()) canvas->LayOutAllNext();
}

Vec2 Box::FixedAxes() const {
    const Vec2 span = anchor.Size();
    return {size.x > 0 || span.x > 0 ? 1.0f : 0.0f, size.y > 0 || span.y > 0 ? 1.0f : 0.0f};
}

Vec2 Box::SizeIn(Vec2 room) const {
    Vec2 given = size;
    Vec2 around;  // what a stretching box needs beside its content, while its parent is measuring it
    bool fitsContent = false;
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        if (anchor.Size().*axis > 0) {
            const float stretched = (room * anchor.Size() - margin.Total()).*axis;
            // With 200 of room, an anchor from 0.25 to 0.75 and margins of 10 in total, the size
            // is 90. Margins wider than the span still leave a size just above 0, because 0 would
            // mean fitting the content.
            given.*axis = room.*axis > 0 ? std::max(stretched, std::numeric_limits<float>::min()) : 0;
            if (room.*axis <= 0) around.*axis = margin.Total().*axis;
        }
        fitsContent |= given.*axis <= 0;
    }
    if (!fitsContent) return given;
    const Vec2 content = ContentSize(given) + around;
    return {given.x > 0 ? given.x : content.x, given.y > 0 ? given.y : content.y};
}

const Layout* Box::Arranger() const {
    const Layout* layout = Get<Layout>();
    return layout && layout->IsEnabled() ? layout : nullptr;
}

bool Box::TakeChanges() {
    const SceneObject& object = Object();
    bool changed = false;
    int graphicCount = 0;
    for (const auto& component : object.Components()) {
        if (Graphic* graphic = AsGraphic(*component)) {
            // `|=` asks every graphic. Stopping at the first change would leave the others to
            // report theirs in a later pass.
            changed |= graphic->TakeChanges();
            ++graphicCount;
        }
    }
    if (Layout* layout = Get<Layout>()) changed |= layout->TakeChanges();
    const Inputs now{.anchor = anchor,
                     .pivot = pivot,
                     .size = size,
                     .margin = margin,
                     .parent = object.Parent(),
                     .life = object.IsActive() ? std::optional(object.Life()) : std::nullopt,
                     .arranger = Arranger(),
                     .graphicCount = graphicCount};
    if (now == inputs) return changed;
    inputs = now;
    return true;
}

Vec2 Box::ContentSize(Vec2 given) const {
    if (const Layout* layout = Arranger()) return layout->Measure(given);
    Vec2 largest;
    for (const auto& component : Object().Components()) {
        if (Graphic* graphic = AsGraphic(*component)) {
            const Vec2 natural = graphic->NaturalSize(given);
            largest = {std::max(largest.x, natural.x), std::max(largest.y, natural.y)};
        }
    }
    return largest;
}

Rect Box::AnchoredPlace(const Rect& parentArea) const {
    const Vec2 room = parentArea.Size();
    const Vec2 taken = SizeIn(room);
    Vec2 corner = parentArea.min + room * anchor.min;
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const bool stretches = anchor.Size().*axis > 0 && room.*axis > 0;
        // In a parent from 0 to 200, a box of 40 with its anchor and pivot at 0.5 starts at 100 -
        // 20 = 80. A stretching box starts at its anchor's low edge plus the low margin, and its
        // pivot plays no part.
        corner.*axis += stretches ? margin.low.*axis : -(taken * Pivot()).*axis;
    }
    return {corner, corner + taken};
}

void Box::Fill(const Rect& place, Inactive inactive) {
    // Sizes of whole numbers must stay whole wherever the box lies, or text would wrap by a hair.
    constexpr float stepsPerUnit = 64;
    // A width that subtraction has left at 99.99999 becomes 6400 steps, which is exactly 100.
    const Vec2 taken =
        Vec2{std::round(place.Size().x * stepsPerUnit), std::round(place.Size().y * stepsPerUnit)} /
        stepsPerUnit;
    area = {-taken * Pivot(), taken - taken * Pivot()};
    anchorPoint = place.min - area.min;
    // Needs the new `anchorPoint`. A box that was not moved keeps its offset and follows the
    // anchor; one whose position was set directly stays there, and its offset is worked out anew.
    SetOffset(Offset());
    TakeChanges();

    if (const Layout* layout = Arranger()) {
        layout->Arrange(area, inactive);
    } else {
        LayOutChildren(Object(), area, inactive);
    }
}

void Box::LayOutChildren(const SceneObject& parent, const Rect& parentArea, Inactive inactive) {
    for (const SceneObject* child : parent.Children()) {
        if (inactive == Inactive::Skip && !child->IsActiveSelf()) continue;
        if (Box* box = child->Get<Box>()) {
            box->Fill(box->AnchoredPlace(parentArea), inactive);
        } else if (!child->Get<Canvas>()) {
            LayOutChildren(*child, parentArea, inactive);
        }
    }
}

bool Box::CatchUpChildren(const SceneObject& parent, const Rect& parentArea, bool arranges) {
    for (const SceneObject* child : parent.Children()) {
        Box* box = child->Get<Box>();
        if (!box) {
            // The layout of an arranging parent does not place boxes below an object without one,
            // so their changes are settled here and not reported.
            if (child->IsActiveSelf() && !child->Get<Canvas>()) CatchUpChildren(*child, parentArea, false);
            continue;
        }
        if (child->IsActiveSelf()) box->SetOffset(box->Offset());
        // A hidden box is left as it is, but an arranging parent must close the gap or open one.
        if (!box->TakeChanges() &&
            (!child->IsActiveSelf() || !CatchUpChildren(*child, box->area, box->Arranger() != nullptr))) {
            continue;
        }
        // The caller then fills the arranging box again, or passes the change further up if that
        // box is itself arranged.
        if (arranges) return true;
        if (child->IsActiveSelf()) box->Fill(box->AnchoredPlace(parentArea), Inactive::Skip);
    }
    return false;
}

Rect BoundsOf(const Rect& area, const Pose& pose) {
    // Adds up how far both turned sides reach along each axis: a 4 by 2 area turned by 90 degrees
    // gives 2 by 4. The absolute values also cover negative scales.
    const Vec2 size = area.Size() * pose.scale;
    const Vec2 across = pose.right * size.x;
    const Vec2 up = pose.right.Perpendicular() * size.y;
    return Rect::Around(pose.Apply(area.Centre()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

void RequireBox(const Component& component, Problems& problems) {
    problems.Unless(component.Get<Box>() != nullptr, "its object needs a Box");
}
