/*
 * Keeps the on-screen controls in step with the options and the active layout, checked anew every
 * frame. The static calls reach the controls through `instance` and do nothing when it is empty.
 * PickSpeakButton points `speakButton` at the active layout's button, and ShowSpeakButton then
 * switches whichever one that is.
 */
#include "input/touch/Buttons.h"

#include "engine/content/Schema.h"
#include "interface/settings/OptionsHandler.h"

void Buttons::Describe(Schema<Buttons>& schema) {
    schema.Field("buttons", &Buttons::buttons).Required();
    schema.Field("speakButton", &Buttons::speakButton);
    schema.Field("speaksButton", &Buttons::speaksButton);
    schema.Field("joystick", &Buttons::joystick);
    schema.Field("buttonsSX", &Buttons::buttonsSX).Required();
    schema.Field("buttonDX", &Buttons::buttonDX).Required();
    schema.Method("EnableButtons", &Buttons::EnableButtons);
}

void Buttons::EnableButtons(bool show) {
    buttons->SetActive(show);
    hidingButtons = !show;
}

void Buttons::ShowAll(bool show) {
    if (Buttons* controls = instance.Get()) controls->EnableButtons(show);
}

void Buttons::ShowSpeakButton(bool show) {
    const Buttons* controls = instance.Get();
    if (controls && controls->speakButton) controls->speakButton->SetActive(show);
}

void Buttons::OnFrame() {
    FollowJoystickSetting();
    PickSpeakButton();
}

void Buttons::FollowJoystickSetting() const {
    const OptionsHandler* options = OptionsHandler::instance.Get();
    if (!options) return;
    // Any value above 0 chooses the joystick; 0 or less chooses the move buttons.
    const bool usesJoystick = options->useJoystick > 0;
    if (joystick) joystick->SetActive(usesJoystick);
    buttonsSX->SetActive(!usesJoystick);
    buttonDX->SetActive(!usesJoystick);
}

// The talk button of a layout sits in a slot of that layout's folder.
void Buttons::PickSpeakButton() {
    // The first candidate whose layout is active wins. If no layout is active, the present choice
    // stays.
    for (const Ref<SceneObject>& candidate : speaksButton) {
        const SceneObject* slot = candidate ? candidate->Parent() : nullptr;
        const SceneObject* layout = slot ? slot->Parent() : nullptr;
        if (!layout || !layout->IsActive()) continue;
        if (speakButton == candidate) return;
        // A layout changed while the button showed hands the showing on.
        const bool wasShown = speakButton && speakButton->IsActiveSelf();
        // The state was read from the button's own switch, because its old layout may already be
        // hidden. Switching the old button off moves the showing to the new one instead of
        // doubling it.
        if (speakButton) speakButton->SetActive(false);
        speakButton = candidate;
        speakButton->SetActive(wasShown);
        return;
    }
}
