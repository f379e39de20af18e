/*
 * Carries one row's rebinding from the request to its end. Startremapping asks InputManager for a
 * rebinding and keeps the number it gets back, and TimeOut, OnFrame and OnDisable hold that number
 * against the latest request before they act. InputManager is shared by the rows, so a row whose
 * number is out of date leaves the running rebinding alone. OnFrame also redraws the row from
 * these flags.
 */
#include "input/RemapButton.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"

namespace {

constexpr float waitForPress = 10;  // real seconds
constexpr std::string_view waitingText = "Press any key...";

}  // namespace

void RemapButton::Describe(Schema<RemapButton>& schema) {
    schema.Field("isKeyboard", &RemapButton::isKeyboard);
    schema.Field("buttonUi", &RemapButton::buttonUi);
    schema.Field("buttonIcon", &RemapButton::buttonIcon);
    schema.Field("myAction", &RemapButton::myAction);
    schema.Field("keyboardKeyText", &RemapButton::keyboardKeyText).Required();
    schema.Method("Startremapping", &RemapButton::Startremapping);
}

void RemapButton::Startremapping() {
    InputManager* input = InputManager::Instance.Get();
    if (!input) return;
    // Asking again restarts the wait: an earlier TimeOut left running would still clear
    // `remapping` at its own end, whatever its number.
    StopAllSequences();
    input->StopAllSequences();
    remapping = true;
    request = input->RequestRebinding(myAction, !isKeyboard);
    Start(TimeOut(request));
}

// `asked` keeps the number of this wait, even if `request` changes meanwhile.
Sequence RemapButton::TimeOut(int asked) {
    co_await RealSeconds(waitForPress);
    InputManager* input = InputManager::Instance.Get();
    // Another row may have asked since, and its rebinding is not this one's to end.
    if (input && input->IsLatestRequest(asked)) input->EndRebinding();
    remapping = false;
}

void RemapButton::OnFrame() {
    const InputManager* input = InputManager::Instance.Get();
    if (!input || !keyboardKeyText) return;
    // Comes before the drawing, so that a row that lost its turn shows its name again in this same
    // frame.
    if (remapping && !input->IsLatestRequest(request)) remapping = false;
    if (isKeyboard) {
        const std::string_view name = input->ShowIconText(myAction);
        if (remapping)
            keyboardKeyText->text = waitingText;
        else if (!name.empty())
            keyboardKeyText->text = name;
    } else {
        // On a gamepad row the label and the button trade places: the label is active only during
        // the wait.
        keyboardKeyText->Object().SetActive(remapping);
        if (remapping) keyboardKeyText->text = waitingText;
        if (buttonUi) buttonUi->SetActive(!remapping);
        if (buttonIcon) buttonIcon->sprite = input->GamepadIcon(myAction);
    }
    if (input->remapping && remapping) {
        keyboardKeyText->Object().SetActive(true);
        keyboardKeyText->text = waitingText;
    }
    // The waiting row uses up the stop signal; rows that are not waiting leave it set.
    if (input->stopAllRebinding && remapping) {
        remapping = false;
        InputManager::Instance->stopAllRebinding = false;
    }
}

/// A row closed while it waits takes its rebinding with it, so that a shut menu never swallows a press.
void RemapButton::OnDisable() {
    InputManager* input = InputManager::Instance.Get();
    if (remapping && input && input->IsLatestRequest(request)) input->EndRebinding();
    remapping = false;
}
