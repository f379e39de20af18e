/*
 * Polls keys, buttons and axes in each frame and invokes the event lists that content has wired to
 * them. The components do not call one another; each keeps its own small state between frames,
 * such as whether an input was down or still has to be let go, and compares it with the present
 * reading to tell a new press from one that goes on. The Describe methods give the fields their
 * names in content.
 */
#include "input/InputListeners.h"

#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/ui/Image.h"

namespace {

// The small tilt limit keeps a stick that rests slightly off centre from counting as use.
bool IsControllerInUse() {
    constexpr float leastTilt = 0.1f;
    for (int number = 0; number < enumCount<GamepadButton>; ++number) {
        if (Devices::Button(static_cast<GamepadButton>(number)).pressed) return true;
    }
    return std::abs(Devices::Axis(RawAxis::Horizontal)) > leastTilt ||
           std::abs(Devices::Axis(RawAxis::Vertical)) > leastTilt;
}

// There is no memory of the last frame, so a push past half way invokes its list again in every
// frame. A tilt of exactly 0.5 invokes nothing.
void AnswerAxis(RawAxis axis, const EventList& positive, const EventList& negative) {
    constexpr float leastTilt = 0.5f;
    if (Devices::Axis(axis) > leastTilt) positive.Invoke();
    if (Devices::Axis(axis) < -leastTilt) negative.Invoke();
}

}  // namespace

void SimpleInputAction::Describe(Schema<SimpleInputAction>& schema) {
    schema.Include<BoundInputs>();
    schema.Field("iconTarget", &SimpleInputAction::iconTarget);
    schema.Field("OnPressed", &SimpleInputAction::OnPressed);
    schema.Field("OnHeld", &SimpleInputAction::OnHeld);
    schema.Field("OnReleased", &SimpleInputAction::OnReleased);
}

void SimpleInputAction::OnFrame() {
    const bool isPressed = IsAnyHeld();
    // The frame of a press invokes OnPressed and then OnHeld; the frame of the release invokes
    // OnReleased alone.
    if (isPressed && !wasPressed) OnPressed.Invoke();
    if (isPressed) OnHeld.Invoke();
    if (!isPressed && wasPressed) OnReleased.Invoke();
    // This must come after the comparisons above, or no press or release would ever be noticed.
    wasPressed = isPressed;
    FollowDevice(Time::Now(), iconTarget.Get());
}

void InputEventListener::InputEvent::Describe(Schema<InputEvent>& schema) {
    schema.Field("inputType", &InputEvent::inputType);
    schema.Field("inputName", &InputEvent::inputName);
    schema.Field("axisDirection", &InputEvent::axisDirection);
    schema.Field("axisThreshold", &InputEvent::axisThreshold);
    schema.Field("keyCode", &InputEvent::keyCode);
    schema.Field("onInput", &InputEvent::onInput);
    schema.Field("requireReleaseBeforeNext", &InputEvent::requireReleaseBeforeNext);
}

void InputEventListener::InputEvent::Answer() {
    const ButtonState state = State();
    if (state.pressed && !waitingForRelease) {
        // With the flag set, one push gives one call. At a threshold of 0.5, a tilt of 0.6
        // invokes, a fall to 0.3 and a return to 0.6 do nothing, and only a tilt below 0.25 makes
        // the input ready again.
        waitingForRelease = requireReleaseBeforeNext;
        onInput.Invoke();
    } else if (state.released) {
        waitingForRelease = false;
    }
}

/// An axis counts as pressed anew in every frame that it is past its threshold.
ButtonState InputEventListener::InputEvent::State() const {
    if (inputType == InputType::ButtonName) return Devices::NamedButton(inputName);
    if (inputType == InputType::KeyCode) return Devices::Button(keyCode);
    float tilt = Devices::NamedAxis(inputName);
    if (axisDirection == AxisDirection::Any) tilt = std::abs(tilt);
    // After the sign change one comparison serves all directions: a tilt of -0.7 reads as 0.7 for
    // Negative but stays below the threshold for Positive.
    if (axisDirection == AxisDirection::Negative) tilt = -tilt;
    return {.pressed = tilt >= axisThreshold, .released = tilt < axisThreshold / 2};
}

void InputEventListener::Describe(Schema<InputEventListener>& schema) {
    schema.Field("buttonToEnableIfUsingGamepad", &InputEventListener::buttonToEnableIfUsingGamepad);
    schema.Field("controllerInputCooldown", &InputEventListener::controllerInputCooldown);
    schema.Field("inputs", &InputEventListener::inputs);
}

void InputEventListener::OnFrame() {
    // Any use winds the timer up in full, and otherwise it runs down in unscaled time, so a slowed
    // or paused game does not keep the image enabled.
    controllerInputTimer =
        IsControllerInUse() ? controllerInputCooldown : controllerInputTimer - Time::UnscaledDelta();
    if (buttonToEnableIfUsingGamepad) buttonToEnableIfUsingGamepad->SetEnabled(controllerInputTimer > 0);
    for (InputEvent& input : inputs) input.Answer();
}

void ONDpadMove::Describe(Schema<ONDpadMove>& schema) {
    schema.Field("OnMe", &ONDpadMove::OnMe);
    schema.Field("onDPadUp", &ONDpadMove::onDPadUp);
    schema.Field("onDPadDown", &ONDpadMove::onDPadDown);
    schema.Field("onDPadLeft", &ONDpadMove::onDPadLeft);
    schema.Field("onDPadRight", &ONDpadMove::onDPadRight);
    schema.Field("onTap", &ONDpadMove::onTap);
    schema.Field("onHold", &ONDpadMove::onHold);
    schema.Field("onJoystickButton0", &ONDpadMove::onJoystickButton0);
    schema.Field("holdThreshold", &ONDpadMove::holdThreshold);
    schema.Method("SetOnMe", &ONDpadMove::SetOnMe);
}

void ONDpadMove::OnFrame() {
    if (!OnMe) return;
    AnswerAxis(RawAxis::Vertical, onDPadUp, onDPadDown);
    // The axes are answered separately, so a slanting push can invoke a vertical and a horizontal
    // list in the same frame.
    AnswerAxis(RawAxis::Horizontal, onDPadRight, onDPadLeft);
    ReadSubmit();
}

void ONDpadMove::ReadSubmit() {
    const ButtonState submit = Devices::NamedButton("Submit");
    if (submit.pressed) {
        buttonHeld = true;
        holdInvoked = false;
        buttonPressTime = Time::Now();
    }
    // This is tested before the release, so letting go in the very frame that reaches the
    // threshold still counts as a hold. With a threshold of 0.5, a press at 10.0 invokes onHold
    // once, in the first frame at or after 10.5.
    if (buttonHeld && !holdInvoked && Time::Now() - buttonPressTime >= holdThreshold) {
        holdInvoked = true;
        onHold.Invoke();
    }
    if (submit.released) {
        if (!holdInvoked) onTap.Invoke();
        onJoystickButton0.Invoke();
        buttonHeld = holdInvoked = false;
    }
}
