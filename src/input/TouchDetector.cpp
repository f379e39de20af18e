/*
 * Turns pointer events and held inputs into the callbacks of one pressable item. Entering sets
 * `clickable`, which a pointer press needs; Press sets `pointedDown`, which the release reads
 * before it calls endCallback. OnFrame runs the start delay, repeats a continuous press and
 * colours the item from the same flags. The frame and pointer handlers do nothing while
 * CanInteract is false.
 */
#include "input/TouchDetector.h"

#include "core/Spawn.h"
#include "engine/audio/Sound.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/devices/Devices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void TouchDetector::Describe(Schema<TouchDetector>& schema) {
    schema.Include<BoundInputs>();
    schema.Field("thisCallBack", &TouchDetector::thisCallBack);
    schema.Field("endCallback", &TouchDetector::endCallback);
    schema.Field("exitCallback", &TouchDetector::exitCallback);
    schema.Field("focusCallback", &TouchDetector::focusCallback);
    schema.Field("leftIncrementalComeBack", &TouchDetector::leftIncrementalComeBack);
    schema.Field("rightIncrementalComeBack", &TouchDetector::rightIncrementalComeBack);
    schema.Field("skipFromGamepadList", &TouchDetector::skipFromGamepadList);
    schema.Field("delayBeforeTouch", &TouchDetector::delayBeforeTouch);
    schema.Field("isContinuous", &TouchDetector::isContinuous);
    schema.Field("disabled", &TouchDetector::disabled);
    schema.Field("mustStayStillToClick", &TouchDetector::mustStayStillToClick);
    schema.Field("maxMovementThreshold", &TouchDetector::maxMovementThreshold);
    schema.Field("requiredImageEnabled", &TouchDetector::requiredImageEnabled);
    schema.Field("personalVisualizer", &TouchDetector::personalVisualizer);
    schema.Field("useVisualizer", &TouchDetector::useVisualizer);
    schema.Field("feedbackImage", &TouchDetector::feedbackImage);
    schema.Field("feedbackText", &TouchDetector::feedbackText);
    schema.Field("feedBackPressed", &TouchDetector::feedBackPressed);
    schema.Field("disabledColor", &TouchDetector::disabledColor);
    schema.Field("pressSound", &TouchDetector::pressSound);
    schema.Field("showInputIcon", &TouchDetector::showInputIcon);
    schema.Field("iconImage", &TouchDetector::iconImage);
    schema.Method("TurnoffPointedDown", &TouchDetector::TurnoffPointedDown);
}

void TouchDetector::OnCreate() {
    // The laid-out colours are kept before Tint first writes over them, since they are what it
    // goes back to.
    if (feedbackImage) ownImageColor = feedbackImage->color;
    if (feedbackText) ownTextColor = feedbackText->color;
    if (!useVisualizer || personalVisualizer) return;
    // Searched only when a marker is wanted and none was assigned. If several children bear the
    // name, the last one is taken.
    for (SceneObject* child : Object().Children()) {
        if (child->name == "personalVisualizer") personalVisualizer = child;
    }
}

void TouchDetector::OnFrame() {
    if (!CanInteract()) return;
    // Unscaled time lets the delay run out while the game's time is slowed or stopped. It counts
    // only in frames where the item can interact.
    if (delayBeforeTouch > 0) delayBeforeTouch -= Time::UnscaledDelta();
    FollowDevice(Time::UnscaledNow(), showInputIcon ? iconImage.Get() : nullptr);
    // Calls the list directly and not through Press, so a hold repeats neither the sound nor the
    // change of `pointedDown`.
    if (isContinuous && clickable && !disabled && IsHeld()) thisCallBack.Invoke();
    Tint();
}

// An item hidden under the pointer would otherwise come back still clickable and coloured as
// pressed.
void TouchDetector::OnDisable() {
    clickable = false;
    pointedDown = false;
}

void TouchDetector::OnPointerEnter(const PointerEvent&) {
    if (!CanInteract()) return;
    clickable = true;
    if (useVisualizer) ShowMarker(true);
}

void TouchDetector::OnPointerExit(const PointerEvent&) {
    if (!CanInteract()) return;
    // `pointedDown` stays as it is: leaving the item does not count as the release.
    clickable = false;
    exitCallback.Invoke();
    if (useVisualizer) ShowMarker(false);
}

void TouchDetector::OnPointerDown(const PointerEvent& event) {
    if (!CanInteract() || disabled || !clickable || delayBeforeTouch > 0) return;
    pressedAt = event.screenPosition;
    Press();
}

void TouchDetector::OnPointerUp(const PointerEvent& event) {
    if (!CanInteract()) return;
    // With the default threshold of 10, a press at (100, 100) let go at (106, 108) has moved
    // exactly 10 and still counts; at (108, 108) it has moved about 11.3 and endCallback is
    // withheld. thisCallBack has already run on the press either way.
    const bool strayed =
        mustStayStillToClick && Distance(pressedAt, event.screenPosition) > maxMovementThreshold;
    if (pointedDown && !strayed) endCallback.Invoke();
    pointedDown = false;
}

// The tests for `disabled`, `clickable` and the delay are in OnPointerDown, so code that calls
// this directly bypasses them.
void TouchDetector::Press() {
    PlaySfx(pressSound);
    thisCallBack.Invoke();
    pointedDown = IsRunning();  // a press that hid it will never hear of its release
}

// focusCallback runs on each call that shows the marker, even if there is no marker object, and
// not on hiding.
void TouchDetector::ShowMarker(bool shown) const {
    if (personalVisualizer) personalVisualizer->SetActive(shown);
    if (shown) focusCallback.Invoke();
}

bool TouchDetector::CanInteract() const {
    return Object().IsActive() && (!requiredImageEnabled || requiredImageEnabled->IsRunning());
}

// Tells only that some input is down, wherever it points; OnFrame adds `clickable` to tie it to
// this item.
bool TouchDetector::IsHeld() const {
    return IsAnyHeld() || Devices::Button(MouseButton::Left).held ||
           std::ranges::any_of(Devices::Touches(), &TouchPoint::IsDown);
}

// feedbackImage is the switch for all colouring: without it the text keeps its colour too.
void TouchDetector::Tint() const {
    if (!feedbackImage) return;
    feedbackImage->color = TintOf(ownImageColor);
    if (feedbackText) feedbackText->color = TintOf(ownTextColor);
}

Color TouchDetector::TintOf(Color own) const {
    // Disabled outranks pressed, so an item disabled in mid-press turns to the disabled colour at
    // once.
    if (disabled) return disabledColor;
    return pointedDown ? feedBackPressed : own;
}
