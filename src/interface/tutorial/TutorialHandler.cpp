/*
 * Gives each tutorial line at most once, through the DialogueTrigger in force. The Call methods
 * all go through Say, each with a flag of its own; CallAsk also turns playingTutorial on, and
 * CallEndTutorial turns it off. Shut saves that the tutorial was played, after which IsDue is
 * false and a handler created later disables itself.
 */
#include "interface/tutorial/TutorialHandler.h"

#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "interface/Dialogues/DialogueData.h"
#include "interface/Dialogues/DialogueTrigger.h"
#include "interface/SaveKeys.h"

void TutorialHandler::Describe(Schema<TutorialHandler>& schema) {
    schema.Field("askDialogue", &TutorialHandler::askDialogue).Required();
    schema.Field("movement", &TutorialHandler::movement).Required();
    schema.Field("firstEnemy", &TutorialHandler::firstEnemy).Required();
    schema.Field("firstKill", &TutorialHandler::firstKill).Required();
    schema.Field("endedWave", &TutorialHandler::endedWave).Required();
    schema.Field("endTutorial", &TutorialHandler::endTutorial).Required();
    schema.Field("skill", &TutorialHandler::skill).Required();
    schema.Field("force", &TutorialHandler::force).Required();
    schema.Field("feathers", &TutorialHandler::feathers).Required();
}

bool TutorialHandler::IsDue() {
    return Preferences::GetInt(SaveKeys::playedTutorial) < 1;
}

bool TutorialHandler::IsGiving() {
    // Being due is not enough: OnCreate leaves the object inactive, so this stays false until
    // something activates it.
    return IsDue() && instance && instance->Object().IsActive();
}

bool TutorialHandler::IsPlaying() {
    return instance && instance->playingTutorial;
}

void TutorialHandler::OnCreate() {
    instance = this;
    // Say tests this, so a handler that is not due stays silent even if its object is activated
    // later.
    if (!IsDue()) SetEnabled(false);
    // The wave director brings it out when a first run begins.
    Object().SetActive(false);
}

bool TutorialHandler::Say(const DialogueData* dialogue, bool& said) {
    const bool says = IsEnabled() && !said;
    if (says) force->ForceCall(dialogue);
    // Marked even when nothing was said, so a step reached while the handler is disabled is used
    // up and does not come later.
    said = true;
    return says;
}

void TutorialHandler::CallAsk() {
    if (Say(askDialogue, asked)) playingTutorial = true;
}

void TutorialHandler::CallMovement() {
    Say(movement, moved);
}

void TutorialHandler::CallSkill() {
    Say(skill, usedSkill);
}

void TutorialHandler::CallFirstEnemy() {
    Say(firstEnemy, first);
}

void TutorialHandler::CallFirstKill() {
    Say(firstKill, killed);
}

void TutorialHandler::CallEndedWave() {
    Say(endedWave, endedWave_);
}

void TutorialHandler::CallEndTutorial() {
    if (Say(endTutorial, endedTutorial)) playingTutorial = false;
}

void TutorialHandler::Shut() {
    SetEnabled(false);
    Preferences::SetInt(SaveKeys::playedTutorial, 1);
    Object().SetActive(false);
    playingTutorial = false;
    // Marks the closing line as used, so it cannot follow once the lessons are shut.
    endedTutorial = true;
    Instantiate(*feathers, Position());
}
