/*
 * Looks each frame for a click or resting fingers, turns their screen positions into world points
 * and calls Touch on the UIButton found there.
 */
#include "input/touch/RayCastButtons.h"

#include "engine/devices/Devices.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "input/touch/UIButton.h"

namespace {

void PressAt(Vec2 screenPosition) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Only the one collider returned for the point is asked for a UIButton.
    Collider* hit = Physics::OverlapPoint(camera->ScreenToWorld(screenPosition));
    if (UIButton* button = hit ? hit->Get<UIButton>() : nullptr) button->Touch();
}

}  // namespace

void RayCastButtons::OnFrame() {
    if (Devices::Button(MouseButton::Left).pressed) {
        PressAt(Devices::MousePosition());
        // A click ends the frame's work, so touches reported alongside it do not press again.
        return;
    }
    // A finger in the frame that it lands in is left out.
    for (const TouchPoint& touch : Devices::Touches()) {
        using enum TouchPoint::Phase;
        if (touch.phase == Stationary || touch.phase == Moved) PressAt(touch.position);
    }
}
