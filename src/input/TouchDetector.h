#pragma once

#include "engine/base/Color.h"
#include "engine/scene/EventList.h"
#include "engine/ui/Pointer.h"
#include "input/BoundInputs.h"

class Label;
struct Sound;

/// Anything in a menu that can be pressed, by a pointer or through a `GamepadListSelector`.
class TouchDetector final : public Component, public PointerListener, public BoundInputs {
public:
    EventList thisCallBack;             // pressed
    EventList endCallback;              // released
    EventList exitCallback;             // the pointer left
    EventList focusCallback;            // the focus or the pointer brought its marker
    EventList leftIncrementalComeBack;  // a step down or up, in a list of values
    EventList rightIncrementalComeBack;

    bool skipFromGamepadList = false;
    float delayBeforeTouch = 0;  // real seconds until it takes its first press
    bool isContinuous = false;   // pressed anew in every frame that it is held
    bool disabled = false;
    bool mustStayStillToClick = false;
    float maxMovementThreshold = 10;  // the window's pixels
    Ref<Image> requiredImageEnabled;  // it works only while this shows

    Ref<SceneObject> personalVisualizer;  // marks the focus
    bool useVisualizer = false;           // the pointer brings the marker too
    Ref<Image> feedbackImage;
    Ref<Label> feedbackText;
    Color feedBackPressed = Color::white;
    Color disabledColor = Color::grey;
    const Sound* pressSound = nullptr;
    bool showInputIcon = false;
    Ref<Image> iconImage;

    bool clickable = false;  // a pointer is over it; clear this to block a click
    bool pointedDown = false;

    static void Describe(Schema<TouchDetector>& schema);

    void Press();
    void TurnoffPointedDown() { pointedDown = false; }
    void ShowMarker(bool shown) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool CanInteract() const;
    bool IsHeld() const;
    void Tint() const;
    Color TintOf(Color own) const;

    Color ownImageColor;
    Color ownTextColor;
    Vec2 pressedAt;
};
