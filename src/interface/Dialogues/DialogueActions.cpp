/*
 * Turns the action names written in dialogue records into calls on the game's systems. A constant
 * table pairs each name with a function that takes no arguments, so an action finds its speaker
 * through the trigger that DialogueSystem currently holds. IsDialogueAction only looks a name up,
 * which lets records be checked early, while RunDialogueAction looks it up and calls it. Both go
 * through Find, so a name that passes the check can also be run.
 */
#include "interface/Dialogues/DialogueActions.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/presentation/CrossFaderHelper.h"
#include "core/presentation/SimpleGlobalColor.h"
#include "core/run/CoffinHandler.h"
#include "core/run/WaveHandler.h"
#include "enemies/FinalBossFightTriggers.h"
#include "enemies/TrueFinalBossSpawner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/Dialogues/DialogueTrigger.h"
#include "interface/Dialogues/DialoguesCallback.h"
#include "interface/encounters/NPCEncounter.h"
#include "interface/progression/PileHandler.h"
#include "interface/tutorial/TutorialHandler.h"
#include "interface/unlocks/CabinetOpener.h"
#include "interface/unlocks/UnlockObjectsList.h"
#include "items/displays/PlagueMutationAlert.h"

namespace {

constexpr float tintBackSeconds = 6;
constexpr int endingWipeRepeats = 3;

struct DialogueAction {
    std::string_view name;
    void (*run)();
};

// Null when there is no dialogue system or when the dialogue has no speaker, so each caller tests
// the result before using it.
DialogueTrigger* CurrentTrigger() {
    return DialogueSystem::instance ? DialogueSystem::instance->currentTrigger.Get() : nullptr;
}

// Plays the wipe around the place of the speaker. Without a speaker there is no position to centre
// it on, and nothing is played.
void Wipe(int repeats, bool isFinal) {
    const DialogueTrigger* trigger = CurrentTrigger();
    if (CrossFaderHelper::instance && trigger) {
        CrossFaderHelper::instance->CallFaderAnimator(0, trigger->Position(), repeats, isFinal);
    }
}

void SpawnGems() {
    // The speaker is destroyed at the end of the frame, so the wipe still finds where it stood.
    if (DialogueTrigger* trigger = CurrentTrigger()) trigger->SpawnGems();
    Wipe(0, false);
    // This runs even without a speaker, so the tint goes back over 6 seconds whether or not gems
    // came out.
    SimpleGlobalColor::ResetStandard(tintBackSeconds);
}

void GiveSample() {
    const DialogueTrigger* trigger = CurrentTrigger();
    // The gift is optional, and the alert below is shown even if the speaker has none to give.
    if (trigger && trigger->sampleGive) {
        Instantiate(*trigger->sampleGive).SetActive(true);
    }
    // `sample` is a separate alert from `instance`, which ShowPlagueAlert uses.
    if (PlagueMutationAlert::sample) PlagueMutationAlert::sample->ShowAlert();
}

// GameManager and WaveHandler must exist when this runs, while the speaker and the boss spawner
// may be absent and are then passed over.
void SpawnPlague() {
    GameManager::instance->PlayMusic(nullptr);
    if (DialogueTrigger* trigger = CurrentTrigger()) trigger->SpawnGems();
    WaveHandler::instance->waveTimer = 0;
    if (TrueFinalBossSpawner::instance) TrueFinalBossSpawner::instance->CallAnimation();
}

void ShowPlagueAlert() {
    if (PlagueMutationAlert::instance) PlagueMutationAlert::instance->ShowAlert();
}

// One row for each action, by the name that records use.
constexpr DialogueAction actions[] = {
    {"none", [] {}},
    {"EndDialogue", [] { DialogueSystem::instance->EndDialogue(); }},
    {"ResetGame", [] { GameManager::instance->RestartGame(); }},
    {"SpawnGems", SpawnGems},
    {"TrueEnding", [] { Wipe(endingWipeRepeats, true); }},
    {"GiveSample", GiveSample},
    {"ShowPlagueAlert", ShowPlagueAlert},
    {"KillTheDoctor", [] { DialogueSystem::instance->KillTheDoctor(); }},
    {"SpawnPlague", SpawnPlague},
    {"TriggerFinalBossFight",
     [] {
         if (FinalBossFightTriggers::instance) FinalBossFightTriggers::instance->TransformToFade();
     }},
    {"TriggerFinalBossFight_Disappear",
     [] {
         if (FinalBossFightTriggers::instance) FinalBossFightTriggers::instance->Close(false);
     }},
    {"ReloadCoffin", [] { CoffinHandler::instance->DEBUG_ForceReset = true; }},
    {"Firstdialogue", DialoguesCallback::FirstSpeakWithGravekeeper},
    {"First death dialogue", DialoguesCallback::FirstDeatSpeakWithGravekeeper},
    {"FirstKingDialogue", DialoguesCallback::FirstSpeakWithKing},
    {"TryUnlock",
     [] {
         // This row and the next use two lists of the same type: `instance` here and
         // `weaponInstance` for weapons.
         if (UnlockObjectsList::instance) UnlockObjectsList::instance->TryUnlock();
     }},
    {"TryUnlockWeapon",
     [] {
         if (UnlockObjectsList::weaponInstance) UnlockObjectsList::weaponInstance->TryUnlock();
     }},
    {"OpenLog",
     [] {
         if (CabinetOpener::instance) CabinetOpener::instance->OpenFolder();
     }},
    {"KillNPC", [] { NPCEncounter::instance->DestroyCurrentNPC(); }},
    {"Bloodtaker", [] { NPCEncounter::instance->Bloodtaker(); }},
    {"Weaver", [] { NPCEncounter::instance->Weaver(); }},
    {"Infestor", [] { NPCEncounter::instance->Infestor(); }},
    {"Gambler", [] { NPCEncounter::instance->Gambler(); }},
    {"ArmedMaw", [] { NPCEncounter::instance->ArmedMaw(); }},
    {"OpenPile", [] { PileHandler::instance->OpenFolder(); }},
    {"EndTutorial",
     [] {
         if (TutorialHandler::instance) TutorialHandler::instance->Shut();
     }},
};

// Compares whole names, with case and spaces counting: "First death dialogue" is found,
// "firstdialogue" is not. The result points into the constant table, so it stays valid for the
// whole run.
const DialogueAction* Find(std::string_view name) {
    const auto found = std::ranges::find(actions, name, &DialogueAction::name);
    return found != std::end(actions) ? &*found : nullptr;
}

}  // namespace

bool IsDialogueAction(std::string_view name) {
    return Find(name) != nullptr;
}

// True means that the name is known, not that something happened: "none" gives true, and so does
// "OpenLog" while there is no CabinetOpener.
bool RunDialogueAction(std::string_view name) {
    const DialogueAction* action = Find(name);
    if (action) action->run();
    return action != nullptr;
}
