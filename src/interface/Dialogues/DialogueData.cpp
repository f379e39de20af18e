/*
 * Describes dialogue records to the content schema, checks them, and decides whether a dialogue
 * may be said now. CheckDialogue is registered as the last step of Describe and reports condition
 * lists of unequal length, missing answers and unknown action names as problems. At play time
 * ConditionsHold reads the saved counters and compares each one through Holds. The three condition
 * lists are parallel, so an index means the same condition in all of them.
 */
#include "interface/Dialogues/DialogueData.h"

#include <fmt/core.h>

#include "core/unlocks/UnlockableSO.h"
#include "engine/audio/Sound.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Sprite.h"
#include "interface/Dialogues/DialogueActions.h"

namespace {

// Two keys with two values but one checker are reported, since the second condition would have
// nothing to compare with. Three empty lists are fine and mean a dialogue without conditions.
void CheckConditions(const DialogueData& data, Problems& problems) {
    const size_t count = data.requiresPlayerPref.size();
    problems.Unless(data.requiresPlayerPref_IntValue.size() == count && data.ifCheckers.size() == count,
                    fmt::format("has {} condition keys, {} values and {} checkers, which must be as many",
                                count, data.requiresPlayerPref_IntValue.size(), data.ifCheckers.size()));
}

void CheckAnswers(const DialogueData& data, Problems& problems) {
    // Answers that lead nowhere matter only if the dialogue asks for one, so the two links may
    // stay empty otherwise.
    if (!data.waitAnswer) return;
    problems.Unless(data.nextDialogueAnswerA && data.nextDialogueAnswerB,
                    "waits for an answer, so it needs both nextDialogueAnswerA and nextDialogueAnswerB");
}

void CheckActions(const DialogueData& data, Problems& problems) {
    for (const std::string* action : {&data.dialogueCallfront, &data.dialogueCallback}) {
        // An empty name means no action. Only the start and end actions are looked up here;
        // dialogueCallbackA and dialogueCallbackB are not.
        if (action->empty() || IsDialogueAction(*action)) continue;
        problems.Add(fmt::format("names the action '{}', which the game does not have", *action));
    }
}

void CheckDialogue(const DialogueData& data, Problems& problems) {
    CheckConditions(data, problems);
    CheckAnswers(data, problems);
    CheckActions(data, problems);
}

}  // namespace

void DialogueData::DialogueLine::Describe(Schema<DialogueLine>& schema) {
    schema.Field("speakerName", &DialogueLine::speakerName);
    schema.Field("speakerImage", &DialogueLine::speakerImage);
    schema.Field("dialogueText", &DialogueLine::dialogueText);
    schema.Field("dialogueAudio", &DialogueLine::dialogueAudio);
    schema.Field("textColor", &DialogueLine::textColor);
    schema.Field("replaceColor", &DialogueLine::replaceColor);
}

void DialogueData::Describe(Schema<DialogueData>& schema) {
    schema.Field("requiresPlayerPref", &DialogueData::requiresPlayerPref);
    schema.Field("requiresPlayerPref_IntValue", &DialogueData::requiresPlayerPref_IntValue);
    schema.Field("playerPrefToIncrease", &DialogueData::playerPrefToIncrease);
    schema.Field("randomTalkvoices", &DialogueData::randomTalkvoices);
    schema.Field("ifCheckers", &DialogueData::ifCheckers);
    schema.Field("dialogueLines", &DialogueData::dialogueLines);
    schema.Field("nextDialogueData", &DialogueData::nextDialogueData);
    schema.Field("dialogueCallback", &DialogueData::dialogueCallback);
    schema.Field("dialogueCallfront", &DialogueData::dialogueCallfront);
    schema.Field("callBackTryUnlock", &DialogueData::callBackTryUnlock);
    schema.Field("waitAnswer", &DialogueData::waitAnswer);
    schema.Field("answerA", &DialogueData::answerA);
    schema.Field("answerB", &DialogueData::answerB);
    schema.Field("nextDialogueAnswerA", &DialogueData::nextDialogueAnswerA);
    schema.Field("nextDialogueAnswerB", &DialogueData::nextDialogueAnswerB);
    schema.Field("dialogueCallbackA", &DialogueData::dialogueCallbackA);
    schema.Field("dialogueCallbackB", &DialogueData::dialogueCallbackB);
    schema.Check(CheckDialogue);
}

// The saved counter stands on the left: a value of 3 with More and a required 2 holds, as 3 > 2,
// while Less with the same numbers does not.
bool DialogueData::Holds(IFChecker checker, int value, int required) {
    switch (checker) {
        case IFChecker::Equal: return value == required;
        case IFChecker::Less: return value < required;
        case IFChecker::More: return value > required;
        case IFChecker::LessEqual: return value <= required;
        case IFChecker::MoreEqual: return value >= required;
    }
    // Reached only by a value outside the enumeration, which makes the condition fail.
    return false;
}

bool DialogueData::ConditionsHold() const {
    // Reading stops at the shortest list, so uneven lists cannot be read past their end. With no
    // conditions the count is 0 and the answer is true.
    const size_t count =
        std::min({requiresPlayerPref.size(), requiresPlayerPref_IntValue.size(), ifCheckers.size()});
    for (size_t i = 0; i < count; ++i) {
        const std::string& key = requiresPlayerPref[i];
        // Although the method is const, it writes to the preferences. A new key then counts as 0,
        // so Equal 0 holds and More 0 fails. Keys after the first failed condition are not reached
        // and stay unsaved.
        if (!Preferences::Has(key)) Preferences::SetInt(key, 0);
        if (!Holds(ifCheckers[i], Preferences::GetInt(key), requiresPlayerPref_IntValue[i])) return false;
    }
    return true;
}
