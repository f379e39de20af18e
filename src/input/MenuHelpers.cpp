/*
 * Gives buttons two things to call: one switches lists of objects on and off a frame later, the
 * other moves a scroll view.
 */
#include "input/MenuHelpers.h"

#include "engine/content/Schema.h"
#include "engine/ui/ScrollView.h"

namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void OnTouchEnable::Describe(Schema<OnTouchEnable>& schema) {
    schema.Field("enable", &OnTouchEnable::enable);
    schema.Field("disable", &OnTouchEnable::disable);
    schema.Method("OnClick", &OnTouchEnable::OnClick);
}

Sequence OnTouchEnable::SwitchNextFrame() {
    co_await NextFrame();
    SetAllActive(enable, true);
    // Disabling comes last, so an object in both lists ends up inactive.
    SetAllActive(disable, false);
}

void ViewportScroller::Describe(Schema<ViewportScroller>& schema) {
    schema.Field("scrollRect", &ViewportScroller::scrollRect);
    schema.Method("Scroll", &ViewportScroller::Scroll);
}

void ViewportScroller::Scroll(float step) {
    // From a horizontal progress of 0.5, a step of 0.25 asks for 0.75.
    if (scrollRect) scrollRect->SetProgress(scrollRect->Progress() + Vec2{step, 0});
}
