/*
 * Turns the drag of one finger into a direction no longer than 1. A press fixes the finger and the
 * centre, each drag runs Follow, and a release or disabling the component resets the direction to
 * zero.
 */
#include "input/touch/OnScreenJoystick.h"

#include "engine/content/Schema.h"

void OnScreenJoystick::Describe(Schema<OnScreenJoystick>& schema) {
    schema.Field("stick", &OnScreenJoystick::stick).Required();
    schema.Field("knob", &OnScreenJoystick::knob).Required();
    schema.Field("reach", &OnScreenJoystick::reach);
    schema.Field("deadZone", &OnScreenJoystick::deadZone);
    schema.Check([](const OnScreenJoystick& joystick, Problems& problems) {
        problems.Unless(joystick.reach > 0, "reach must be above 0");
    });
}

void OnScreenJoystick::OnPointerDown(const PointerEvent& event) {
    // Later fingers are ignored until the first lets go.
    if (finger) return;
    finger = event.pointer;
    centre = event.position;
    stick->SetActive(true);
    Follow(event.position);
}

void OnScreenJoystick::OnPointerUp(const PointerEvent& event) {
    if (finger == event.pointer) LetGo();
}

void OnScreenJoystick::OnDrag(const PointerEvent& event) {
    if (finger == event.pointer) Follow(event.position);
}

void OnScreenJoystick::Follow(Vec2 position) {
    Vec2 pull = position - centre;
    // With a reach of 96, a finger 120 to the right drags the centre 24 after it, leaving a pull
    // of 96 and a direction of 1.
    if (const float length = pull.Length(); length > reach) {
        centre += pull * ((length - reach) / length);
        pull = position - centre;
    }
    stick->SetPosition(centre);
    knob->SetPosition(position);
    // By default the dead zone is 19.2 units: a pull of 19 gives 0, one of 48 gives 0.5.
    direction = pull.Length() < deadZone * reach ? Vec2{} : pull / reach;
}

void OnScreenJoystick::LetGo() {
    finger.reset();
    direction = {};
    if (stick) stick->SetActive(false);
}
