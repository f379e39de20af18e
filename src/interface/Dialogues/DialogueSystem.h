#pragma once

#include <optional>

#include "engine/scene/Component.h"

class CameraRig;
class DialogueTrigger;
class Label;
class PlayerPrefsActivator;
struct DialogueData;
struct Sound;
struct UnlockableSO;

/// Plays a dialogue: types its lines with a voice, waits for the player, offers answers and acts at the end.
/// While it talks, the camera looks at the speaker, the heads-up display is hidden and the player is held.
class DialogueSystem final : public Component {
public:
    static inline Ref<DialogueSystem> instance;

    Ref<Label> speakerNameText;
    Ref<SceneObject> speakerFolder;  // the name box
    Ref<CameraRig> followCamera;
    Ref<Label> dialogueText;
    Ref<SceneObject> dialogueFolder;  // the panel
    Ref<SceneObject> originalCameraTarget;
    Ref<SceneObject> newFollow;  // the watch point now
    const DialogueData* currentDialogueData = nullptr;
    int dialogueIndex = 0;
    bool isDialoguePlaying = false;
    Ref<SceneObject> uiFolder;  // the heads-up display
    Ref<SceneObject> answerFolder;
    bool clickedInteract = false;  // the player asked to talk
    Ref<Label> answerA;
    Ref<Label> answerB;
    float timerBeforeTouch = 0;  // scaled seconds until a confirm counts
    bool isProcessingDialogue = false;
    bool dialogueEnded = false;  // the line shows in full
    bool closedDialogue = false;
    bool isWaitingAnswer = false;
    Ref<DialogueTrigger> currentTrigger;
    const Sound* standardTalkingSound = nullptr;
    const UnlockableSO* unlockablevaccine = nullptr;
    float delayBeforeAnswer = 0.6f;  // real seconds before an answer counts
    SequenceHandle typingSequence;
    bool writing = false;
    Ref<PlayerPrefsActivator> doctorActivator;  // shows the Doctor until he has gone

    static void Describe(Schema<DialogueSystem>& schema);

    static bool IsPlaying() { return instance && instance->isDialoguePlaying; }

    /// Without a watch point the camera keeps looking where it did.
    void StartDialogue(const DialogueData* data, SceneObject* watchPoint);
    void DisplayFullDialogue();
    /// 0 for the first answer, 1 for the second.
    void ChoseAnswer(int ab);
    void StartTalking() { clickedInteract = true; }
    void EndDialogue();
    /// Runs a named game action, as a dialogue's start and end do.
    void CallFunction(std::string_view name);
    /// The Doctor's last scene: the screen goes dark, he is gone, and the vaccine is the player's.
    void KillTheDoctor();

    /// The line's text with the shops' prices in place of their tokens.
    static std::string FormatSpecialTags(std::string_view text);
    static float PauseAfter(char32_t character);

private:
    enum class Zoom { In, Out };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ShowLine();
    const std::string* CurrentLineText() const;
    int LineCount() const;
    void OfferAnswers();
    void ReadConfirm();
    static bool IsConfirmPressed();
    void Advance();
    void StopTyping();
    Sequence Type(std::string text);
    void PlayVoice() const;
    void ApplyTextColor() const;
    void ClearProcessing() { isProcessingDialogue = false; }
    Sequence Ending(const DialogueData* data);
    void ResetCamera();
    void FindCamera();
    void StepZoom();
    Sequence DoctorLeaves();

    std::optional<Zoom> zoom;
    SequenceHandle ending;
    int dialoguesStarted = 0;
};
