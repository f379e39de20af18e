/*
 * Runs a conversation from its first line to the return of the camera. StartDialogue resets the
 * state, runs the start action and shows a line; OnFrame then steps the zoom, offers answers or
 * reads confirms, which Advance turns into finishing a line, going on, or closing. Closing starts
 * the Ending sequence, which raises the counter, runs the end action and either chains to the next
 * dialogue or gives the camera back. A chosen answer goes straight to StartDialogue instead,
 * without Ending. dialogueIndex equal to the line count means that all lines have been read.
 */
#include "interface/Dialogues/DialogueSystem.h"

#include "core/GameManager.h"
#include "core/presentation/Fader.h"
#include "core/unlocks/AchievementHandler.h"
#include "core/unlocks/UnlockableSO.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/devices/Devices.h"
#include "engine/platform/Application.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "interface/Dialogues/DialogueActions.h"
#include "interface/Dialogues/DialogueData.h"
#include "interface/Dialogues/DialogueTrigger.h"
#include "interface/pause/PauseHandler.h"
#include "interface/unlocks/PlayerPrefsActivator.h"
#include "items/displays/PlagueMutationAlert.h"
#include "player/Player.h"

namespace {

constexpr float confirmLock = 0.5f;  // scaled seconds between two confirms that count
// Counted in unscaled time, unlike confirmLock, so it also runs out while the game's time is
// slowed or stopped.
constexpr float answerLock = 0.6f;
constexpr float zoomSpeed = 5;  // half-heights a second
constexpr float zoomedIn = 4;
// From 5.5 to 4 at 5 a second, a full zoom takes 0.3 seconds.
constexpr float zoomedOut = 5.5f;
constexpr int gamepadConfirms[] = {0, 1, 2, 3, 7};

bool IsGamepadConfirmPressed() {
    return std::ranges::any_of(gamepadConfirms,
                               [](int button) { return Devices::JoystickButton(button).pressed; });
}

/// A click on any desktop, and a finger lifting on a phone.
bool IsTapped() {
    if (!Application::IsMobile()) return Devices::Button(MouseButton::Left).pressed;
    const auto touches = Devices::Touches();
    // Only the first touch is looked at; a second finger lifting does not count while the first
    // stays down.
    return !touches.empty() && touches.front().phase == TouchPoint::Phase::Ended;
}

void HoldPlayer(bool held) {
    if (Player::instance) Player::instance->talking = held;
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// speakerNameText, answerFolder, answerA and answerB are used without a null check, so they rely
// on being Required. uiFolder and doctorActivator may be empty and are tested at each use.
void DialogueSystem::Describe(Schema<DialogueSystem>& schema) {
    schema.Field("speakerNameText", &DialogueSystem::speakerNameText).Required();
    schema.Field("speakerFolder", &DialogueSystem::speakerFolder).Required();
    schema.Field("dialogueText", &DialogueSystem::dialogueText);
    schema.Field("dialogueFolder", &DialogueSystem::dialogueFolder).Required();
    schema.Field("uiFolder", &DialogueSystem::uiFolder);
    schema.Field("answerFolder", &DialogueSystem::answerFolder).Required();
    schema.Field("answerA", &DialogueSystem::answerA).Required();
    schema.Field("answerB", &DialogueSystem::answerB).Required();
    schema.Field("standardTalkingSound", &DialogueSystem::standardTalkingSound);
    schema.Field("unlockablevaccine", &DialogueSystem::unlockablevaccine);
    schema.Field("delayBeforeAnswer", &DialogueSystem::delayBeforeAnswer);
    schema.Field("doctorActivator", &DialogueSystem::doctorActivator);
    schema.Method("ChoseAnswer", &DialogueSystem::ChoseAnswer);
    schema.Method("StartTalking", &DialogueSystem::StartTalking);
    schema.Method("DisplayFullDialogue", &DialogueSystem::DisplayFullDialogue);
}

void DialogueSystem::OnCreate() {
    // The newest system wins: an earlier one is destroyed with its whole object before the
    // instance is replaced.
    if (instance && instance.Get() != this) Destroy(instance->Object());
    instance = this;
}

void DialogueSystem::OnFirstFrame() {
    FindCamera();
    // Taken before any dialogue of this system moves the camera, since ResetCamera returns to this
    // target after each conversation.
    if (followCamera) originalCameraTarget = followCamera->target;
}

void DialogueSystem::FindCamera() {
    if (followCamera) return;
    if (GameManager::instance) followCamera = GameManager::instance->virtualCamera;
    if (!followCamera) {
        // With several rigs in the scene, the last one found is kept.
        for (CameraRig& rig : FindAll<CameraRig>()) followCamera = &rig;
    }
}

// Starting

void DialogueSystem::StartDialogue(const DialogueData* data, SceneObject* watchPoint) {
    SetActive(dialogueFolder, true);
    closedDialogue = false;
    // The press that opened the dialogue must not also finish its first line, so confirms are
    // ignored for the first half second.
    timerBeforeTouch = confirmLock;
    SetActive(uiFolder, false);

    currentDialogueData = data;
    HoldPlayer(true);
    dialogueIndex = 0;
    isDialoguePlaying = true;
    // Whatever was said before, this one begins with its first line untyped.
    dialogueEnded = false;
    isWaitingAnswer = false;
    // Ending compares this count before and after the end action to learn whether that action
    // began a dialogue.
    ++dialoguesStarted;

    // The start action runs once the state above is set and before the first line shows, so it
    // already finds this dialogue as the current one.
    if (data && !data->dialogueCallfront.empty()) CallFunction(data->dialogueCallfront);
    if (watchPoint) {
        FindCamera();
        if (followCamera) followCamera->target = watchPoint;
        newFollow = watchPoint;
        zoom = Zoom::In;
    }
    // Data that is null or has no lines only logs an error here. The line count is then 0, so the
    // next confirm closes the dialogue, unless it asks for an answer.
    ShowLine();
}

// Each frame

void DialogueSystem::OnFrame() {
    // Comes before the early return for answers and does not depend on a dialogue playing, so
    // zooming out continues after the end.
    StepZoom();
    OfferAnswers();
    answerFolder->SetActive(isWaitingAnswer);
    if (isWaitingAnswer) {
        answerA->text = currentDialogueData->answerA;
        answerB->text = currentDialogueData->answerB;
        // No confirm is read while answers are shown, so Space or a tap cannot close the dialogue
        // in place of a choice.
        delayBeforeAnswer -= Time::UnscaledDelta();
        return;
    }
    const InputManager* input = InputManager::Instance.Get();
    const GameManager* game = GameManager::instance.Get();
    // Only remembers the request, and only while the game allows talking; Ending clears it.
    if (input && game && input->CheckKeyDown(GameAction::Interact) && game->canTalk) clickedInteract = true;
    if (isDialoguePlaying) ReadConfirm();
    if (timerBeforeTouch > 0) timerBeforeTouch -= Time::Delta();
}

void DialogueSystem::OfferAnswers() {
    // With three lines the index reaches 3 when the last one is left, and only then is the
    // question asked.
    if (!currentDialogueData || !currentDialogueData->waitAnswer || dialogueIndex != LineCount()) return;
    // Set only on the first frame of waiting. Set every frame, the delay would never run out and
    // no answer would count.
    if (!isWaitingAnswer) delayBeforeAnswer = answerLock;
    isWaitingAnswer = true;
}

bool DialogueSystem::IsConfirmPressed() {
    if (Devices::Button(Key::Space).pressed) return true;
    return IsGamepadConfirmPressed() || IsTapped();
}

void DialogueSystem::ReadConfirm() {
    // The pause menu takes the presses while it is open.
    if (timerBeforeTouch > 0 || PauseHandler::IsOpen() || !IsConfirmPressed()) return;
    isProcessingDialogue = true;
    CallAfter(confirmLock, &DialogueSystem::ClearProcessing);
    // Locks out the next confirm for half a second, so quick presses do not race through the
    // lines.
    timerBeforeTouch = confirmLock;
    Advance();
}

// One confirm either finishes or leaves a line, or else closes the dialogue: never both.
void DialogueSystem::Advance() {
    // Two lines that are not left to type out take five confirms: finish the first, go to the
    // second, finish it, leave it with the index at 2, and close. A line that has typed itself out
    // needs one fewer. If the dialogue asks for an answer, the choice replaces the closing one.
    if (dialogueIndex < LineCount()) {
        if (!dialogueEnded) {
            StopTyping();
            DisplayFullDialogue();
            return;
        }
        dialogueEnded = false;
        ++dialogueIndex;
        if (dialogueIndex < LineCount()) ShowLine();
    } else if (!closedDialogue) {
        EndDialogue();
    }
}

void DialogueSystem::ChoseAnswer(int ab) {
    if (delayBeforeAnswer > 0 || !isWaitingAnswer || !currentDialogueData) return;
    // Only 1 picks the second answer; any other number picks the first.
    const DialogueData* next =
        ab == 1 ? currentDialogueData->nextDialogueAnswerB : currentDialogueData->nextDialogueAnswerA;
    // The camera keeps its present watch point, as the same speaker replies.
    StartDialogue(next, newFollow.Get());
    isWaitingAnswer = false;
}

// Ending

void DialogueSystem::EndDialogue() {
    // An end action of "EndDialogue" would otherwise end it twice, raising its counter twice.
    if (closedDialogue && ending.IsRunning()) return;
    closedDialogue = true;
    // The record is handed over now, because currentDialogueData may point to another dialogue by
    // the time the sequence goes on.
    ending = Component::Start(Ending(currentDialogueData));
}

Sequence DialogueSystem::Ending(const DialogueData* data) {
    co_await NextFrame();
    // The counter is raised and saved before the end action and the next dialogue, so conditions
    // tested from there on see the new value.
    if (data && !data->playerPrefToIncrease.empty()) {
        Preferences::Add(data->playerPrefToIncrease, 1);
        Preferences::Save();
    }
    FindCamera();
    SetActive(uiFolder, true);
    clickedInteract = false;
    isDialoguePlaying = false;
    SetActive(dialogueFolder, false);
    // The player is let go before the end action runs. If that action starts a dialogue,
    // StartDialogue holds him again, which would be undone if this came later.
    HoldPlayer(false);

    // Kept aside, since the end action may put another speaker in currentTrigger.
    const Ref<DialogueTrigger> speaker = currentTrigger;
    const int startedBefore = dialoguesStarted;
    if (data && !data->dialogueCallback.empty()) CallFunction(data->dialogueCallback);
    if (data && data->callBackTryUnlock && AchievementHandler::instance) {
        AchievementHandler::instance->CallAchievemetnUnlock(data->callBackTryUnlock);
    }
    if (dialoguesStarted != startedBefore) {
        // The end action began another dialogue, which keeps the gate, the camera and its speaker until it
        // ends.
        if (speaker && speaker != currentTrigger) speaker->ResetWatch();
        co_return;
    }
    // Looked at only if the end action began nothing, so a dialogue started by the action takes
    // precedence over the linked one.
    if (data && data->nextDialogueData) {
        // A chain goes on with the same speaker, looking where it looked.
        currentDialogueData = data->nextDialogueData;
        StartDialogue(currentDialogueData, newFollow.Get());
        co_return;
    }
    ResetCamera();
    // Reached only when nothing follows; through a chain the flag stays as it was.
    if (GameManager::instance) GameManager::instance->dialogueStarted = false;
}

void DialogueSystem::ResetCamera() {
    if (followCamera) followCamera->target = originalCameraTarget;
    if (DialogueTrigger* trigger = currentTrigger.Get()) trigger->ResetWatch();
    // Cleared only after ResetWatch has been called on it. From here on, actions that ask for the
    // current speaker find none.
    currentTrigger = {};
    zoom = Zoom::Out;
    if (followCamera) {
        if (auto* confiner = followCamera->Get<CameraConfiner>()) confiner->SetEnabled(true);
    }
}

void DialogueSystem::StepZoom() {
    // An empty zoom means that no zoom is under way, so the camera and its bounds are left alone.
    if (!zoom || !followCamera) return;
    Camera* camera = followCamera->Get<Camera>();
    auto* confiner = followCamera->Get<CameraConfiner>();
    if (!camera) return;
    // The bounds are off while the size changes and stay off after zooming in, until the view is
    // back out.
    if (confiner) confiner->SetEnabled(false);
    const float step = zoomSpeed * Time::Delta();
    if (*zoom == Zoom::In) {
        camera->halfHeight -= step;
        if (camera->halfHeight > zoomedIn) return;
        // A frame's step can overshoot, so the size is set to the exact limit.
        camera->halfHeight = zoomedIn;
    } else {
        camera->halfHeight += step;
        if (camera->halfHeight < zoomedOut) return;
        camera->halfHeight = zoomedOut;
        // Back at its usual size, the view keeps to the bounds again.
        if (confiner) confiner->SetEnabled(true);
    }
    zoom.reset();
}

void DialogueSystem::CallFunction(std::string_view name) {
    Log::Info("Calling function: {}", name);
    // An unknown name is only logged, and the dialogue goes on.
    if (!RunDialogueAction(name)) Log::Warning("No callback found for function: {}", name);
}

// The Doctor

void DialogueSystem::KillTheDoctor() {
    // Runs as a sequence of its own, so the dialogue can end while the scene plays on.
    Component::Start(DoctorLeaves());
}

// The fade to dark begins at 2 seconds, the light returns at 6, the player can move and gets the
// unlock at 8, and the banner comes at 8.3. Movement is blocked for six seconds in all.
Sequence DialogueSystem::DoctorLeaves() {
    constexpr float beforeDark = 2;
    constexpr float inTheDark = 4;
    constexpr float afterLight = 2;
    constexpr float beforeBanner = 0.3f;
    co_await Seconds(beforeDark);
    if (Fader::instance) Fader::instance->StartFade(false);
    if (Player::instance) Player::instance->stopAllMovement = true;
    co_await Seconds(inTheDark);
    // Checked between the two fades, so that the Doctor's change happens while the screen is dark.
    if (doctorActivator) doctorActivator->Check();
    if (Fader::instance) Fader::instance->StartFade(true);
    co_await Seconds(afterLight);
    if (Player::instance) Player::instance->stopAllMovement = false;
    if (AchievementHandler::instance) AchievementHandler::instance->CallAchievemetnUnlock(unlockablevaccine);
    co_await Seconds(beforeBanner);
    if (PlagueMutationAlert::instance) PlagueMutationAlert::instance->ShowAlert();
}
