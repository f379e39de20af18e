#pragma once

#include "engine/devices/Devices.h"
#include "engine/scene/EventList.h"
#include "input/BoundInputs.h"

// Small components that turn the devices themselves, rather than actions, into calls wired in content.

/// Answers its own keys and gamepad buttons as they are pressed, held and released.
class SimpleInputAction final : public Component, public BoundInputs {
public:
    Ref<Image> iconTarget;
    EventList OnPressed, OnHeld, OnReleased;

    static void Describe(Schema<SimpleInputAction>& schema);

private:
    void OnFrame() override;

    bool wasPressed = false;
};

/// Answers a list of named buttons, axes and keys.
class InputEventListener final : public Component {
public:
    struct InputEvent {
        enum class InputType { ButtonName, Axis, KeyCode };
        enum class AxisDirection { Any, Positive, Negative };

        InputType inputType = InputType::ButtonName;
        std::string inputName;  // of the button or the axis
        AxisDirection axisDirection = AxisDirection::Any;
        float axisThreshold = 0.5f;  // it counts as released below half of this
        Key keyCode = Key::None;
        EventList onInput;
        bool requireReleaseBeforeNext = false;

        bool waitingForRelease = false;

        static void Describe(Schema<InputEvent>& schema);

        void Answer();
        ButtonState State() const;
    };

    Ref<Image> buttonToEnableIfUsingGamepad;
    float controllerInputCooldown = 1;  // real seconds that it stays enabled
    std::vector<InputEvent> inputs;

    static void Describe(Schema<InputEventListener>& schema);

private:
    void OnFrame() override;

    float controllerInputTimer = 0;
};

/// While it is the selected element, answers the raw axes, and taps and holds of the submit button.
class ONDpadMove final : public Component {
public:
    bool OnMe = false;                                        // it is selected
    EventList onDPadUp, onDPadDown, onDPadLeft, onDPadRight;  // in every frame of a push
    EventList onTap, onHold;
    EventList onJoystickButton0;  // the release that ends either
    float holdThreshold = 0.5f;   // seconds

    static void Describe(Schema<ONDpadMove>& schema);

    void SetOnMe(bool selected) { OnMe = selected; }

private:
    void OnFrame() override;

    void ReadSubmit();

    bool buttonHeld = false;
    bool holdInvoked = false;
    double buttonPressTime = 0;
};
