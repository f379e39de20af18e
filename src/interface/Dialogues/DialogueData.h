#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/content/Asset.h"

struct Sound;
struct Sprite;
struct UnlockableSO;
template <class T>
class Schema;

/// One conversation: its lines, when it may be said, what it asks, and what follows it.
struct DialogueData final : Record {
    /// How a saved counter is compared with the value that a condition asks for.
    enum class IFChecker { Equal, Less, More, LessEqual, MoreEqual };

    struct DialogueLine {
        std::string speakerName;  // empty hides the name box
        const Sprite* speakerImage = nullptr;
        std::string dialogueText;  // may hold tags and the price tokens
        const Sound* dialogueAudio = nullptr;
        Color textColor = Color::white;
        bool replaceColor = false;  // use `textColor`, else white

        static void Describe(Schema<DialogueLine>& schema);
    };

    // Conditions, read index by index: the counter under each key, compared by its checker with its value.
    std::vector<std::string> requiresPlayerPref;
    std::vector<int> requiresPlayerPref_IntValue;
    std::string playerPrefToIncrease;            // raised by 1 at the end
    std::vector<const Sound*> randomTalkvoices;  // empty for the standard blip
    std::vector<IFChecker> ifCheckers;
    std::vector<DialogueLine> dialogueLines;
    const DialogueData* nextDialogueData = nullptr;  // said next, unless answers are asked for
    std::string dialogueCallback;                    // an action at the end
    std::string dialogueCallfront;                   // an action at the start
    const UnlockableSO* callBackTryUnlock = nullptr;
    bool waitAnswer = false;
    std::string answerA = "YES.";
    std::string answerB = "NO.";
    const DialogueData* nextDialogueAnswerA = nullptr;
    const DialogueData* nextDialogueAnswerB = nullptr;
    std::string dialogueCallbackA;  // kept with the record; the answers' own dialogues act instead
    std::string dialogueCallbackB;

    static void Describe(Schema<DialogueData>& schema);

    static bool Holds(IFChecker checker, int value, int required);
    /// Whether every condition holds now. A key that was never saved is saved as 0 first.
    bool ConditionsHold() const;
};
