/*
 * Works out how far the content sticks out past the box and shifts its offset within that range.
 * Dragging, the wheel and SetProgress each turn their input into a distance for ScrollBy, which
 * holds the result to the range. Nothing stores the scroll position: it is measured afresh from
 * the content's bounds.
 */
#include "engine/ui/ScrollView.h"

#include "engine/content/Schema.h"
#include "engine/ui/Box.h"

namespace {

/// Turns a move of the content into a distance scrolled, and back.
constexpr Vec2 leftAndUp{-1, 1};

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::content).Required();
    schema.Field("wheelStep", &ScrollView::wheelStep);
    schema.Check([](const ScrollView& view, Problems& problems) {
        RequireBox(view, problems);
        problems.Unless(!view.content || view.content->Object().Parent() == &view.Object(),
                        "its content must be a child of its object");
    });
}

// In this object's own space, which takes a single local pose because the content is a direct
// child. Without content the box stands in, so Range and Scrolled give 0.
Rect ScrollView::ContentBounds() const {
    return content ? BoundsOf(content->Area(), content->Object().LocalPose()) : Get<Box>()->Area();
}

Vec2 ScrollView::Range() const {
    const Vec2 excess = ContentBounds().Size() - Get<Box>()->Area().Size();
    return {std::max(0.0f, excess.x), std::max(0.0f, excess.y)};
}

Vec2 ScrollView::Scrolled() const {
    const Rect bounds = ContentBounds();
    const Rect& view = Get<Box>()->Area();
    return {view.min.x - bounds.min.x, bounds.max.y - view.max.y};
}

Vec2 ScrollView::Progress() const {
    const Vec2 range = Range();
    const Vec2 scrolled = Scrolled();
    return {range.x > 0 ? Clamp01(scrolled.x / range.x) : 0, range.y > 0 ? Clamp01(scrolled.y / range.y) : 0};
}

void ScrollView::SetProgress(Vec2 progress) {
    ScrollBy(Vec2{Clamp01(progress.x), Clamp01(progress.y)} * Range() - Scrolled());
}

void ScrollView::ScrollBy(Vec2 distance) {
    if (!content) return;
    const Vec2 excess = ContentBounds().Size() - Get<Box>()->Area().Size();
    const Vec2 from = Scrolled();
    Vec2 to;
    // Content 500 high in a box of 300 has an excess of 200: at 150, a distance of 100 stops at
    // 200, and the content rises by 50.
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        // Content that fits stays where it is, unless it has shrunk while it was scrolled out of view.
        to.*axis = excess.*axis > 0 ? std::clamp((from + distance).*axis, 0.0f, excess.*axis)
                                    : std::clamp(from.*axis, excess.*axis, 0.0f);
    }
    content->SetOffset(content->Offset() + (to - from) * leftAndUp);
}

// Moves by nothing just for the clamp, which pulls the content back after its size or the box's
// has changed.
void ScrollView::OnLateFrame() {
    ScrollBy({});
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Pose& pose = Object().WorldPose();
    // Taking both ends into local space before subtracting cancels the object's position but keeps
    // its scale and rotation.
    ScrollBy((pose.Unapply(event.position) - pose.Unapply(event.position - event.motion)) * leftAndUp);
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // Most wheels only turn one way, which then serves a list that runs across.
    const float down = -event.motion.y;
    ScrollBy(Vec2{event.motion.x + (Range().y > 0 ? 0 : down), down} * wheelStep);
}
