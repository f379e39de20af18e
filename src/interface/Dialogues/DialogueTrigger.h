#pragma once

#include "engine/scene/Component.h"

class SpriteRenderer;
class Template;
struct DialogueData;

/// What a character says: the first of its dialogues whose conditions hold, or else some small talk.
class DialogueTrigger final : public Component {
public:
    std::vector<const DialogueData*> checkableDialogues;  // in priority order
    std::vector<const DialogueData*> randomDialogues;     // small talk
    bool dialogueStarted = false;                         // set, it never speaks
    Ref<SceneObject> watchPoint;                          // where the camera looks while it speaks
    bool playerMustBeVisible = false;                     // its zone ignores a hidden player
    Ref<SceneObject> objectToActivateAtEndOfDialogue;     // leaves its parent when a dialogue begins
    bool flipToWatchPlayer = false;
    Ref<SpriteRenderer> watchPlayerSprite;
    Ref<SceneObject> mustSpeakNotificationBubble;  // shown while a dialogue with conditions is waiting

    int gemsToSpawn = 0;  // paid by `SpawnGems`
    bool shakeOnTrigger = false;
    bool spawnOnTrigger = false;
    const Template* spawn = nullptr;  // the sprayed particle
    float shakePower = 0;
    float spawnTimer = 0.2f;               // seconds between sprays
    const Template* sampleGive = nullptr;  // a blood sample to hand over
    float spawnRange = 0.5f;
    float shakeTimer = 1;  // seconds that a shake lasts
    float shakeTimerRepeat = 1;
    Ref<SceneObject> spawnPoint;

    static void Describe(Schema<DialogueTrigger>& schema);

    /// Speaks after that many scaled seconds.
    void TriggerDialogue(float seconds);
    /// Says this one at once, whatever the conditions.
    void ForceCall(const DialogueData* data);
    /// Null when there is nothing to say. Keys that the conditions name are saved as 0 when absent.
    const DialogueData* CheckIfCanStartDialogue();
    /// Pays `gemsToSpawn` and takes the character away; nothing without gems.
    void SpawnGems();
    void ResetWatch();

private:
    void OnFirstFrame() override;

    void TriggerDialogueInvoke();
    void Speak(const DialogueData& data);
    void WatchPlayer();
    Sequence Refresh();
    Sequence ShakeLoop();
    Sequence SprayLoop();

    SequenceHandle shaking;
    SequenceHandle spraying;
};
