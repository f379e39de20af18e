#pragma once

#include "engine/scene/Component.h"

class DialogueTrigger;
class Template;
struct DialogueData;

/// The first run's guide: a line for each thing a new corpse must learn, each said once, as the waves reach
/// it.
class TutorialHandler final : public Component {
public:
    static inline Ref<TutorialHandler> instance;

    const DialogueData* askDialogue = nullptr;
    const DialogueData* movement = nullptr;
    const DialogueData* firstEnemy = nullptr;
    const DialogueData* firstKill = nullptr;
    const DialogueData* endedWave = nullptr;
    const DialogueData* endTutorial = nullptr;
    const DialogueData* skill = nullptr;
    Ref<DialogueTrigger> force;          // says them
    const Template* feathers = nullptr;  // left where it was when it goes for good

    // Each step is said once.
    bool asked = false;
    bool moved = false;
    bool first = false;
    bool killed = false;
    bool endedWave_ = false;
    bool endedTutorial = false;
    bool usedSkill = false;

    bool playingTutorial = false;  // the player cannot die, and gems lie about longer

    static void Describe(Schema<TutorialHandler>& schema);

    /// Whether the save still wants a first run's lessons.
    static bool IsDue();
    /// Whether the lessons are being given in this run.
    static bool IsGiving();
    /// Whether `playingTutorial` holds now.
    static bool IsPlaying();

    void CallAsk();
    void CallMovement();
    void CallSkill();
    void CallFirstEnemy();
    void CallFirstKill();
    void CallEndedWave();
    void CallEndTutorial();
    /// For good: the save remembers that it was played.
    void Shut();

private:
    void OnCreate() override;

    /// Whether it was said now: only once, and never after the lessons were over.
    bool Say(const DialogueData* dialogue, bool& said);
};
