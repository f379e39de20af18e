#include "interface/Dialogues/DialogueActions.h"

#include <algorithm>
#include <array>
#include <functional>

#include "core/GameManager.h"
#include "core/presentation/CrossFaderHelper.h"
#include "core/presentation/SimpleGlobalColor.h"
#include "core/run/CoffinHandler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/Dialogues/DialogueTrigger.h"
#include "interface/Dialogues/DialoguesCallback.h"
#include "interface/progression/PileHandler.h"
#include "items/displays/PlagueMutationAlert.h"

namespace {

constexpr float tintBackSeconds = 6;
constexpr int endingWipeRepeats = 3;

struct DialogueAction {
    std::string_view name;
    void (*run)();
};

DialogueTrigger* CurrentTrigger() {
    return DialogueSystem::instance ? DialogueSystem::instance->currentTrigger.Get() : nullptr;
}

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
    SimpleGlobalColor::ResetStandard(tintBackSeconds);
}

void GiveSample() {
    const DialogueTrigger* trigger = CurrentTrigger();
    if (trigger && trigger->sampleGive) {
        Instantiate(*trigger->sampleGive).SetActive(true);
    }
    if (PlagueMutationAlert::sample) PlagueMutationAlert::sample->ShowAlert();
}

void ShowPlagueAlert() {
    if (PlagueMutationAlert::instance) PlagueMutationAlert::instance->ShowAlert();
}

// Each branch of the game adds the rows of its own actions here.
constexpr std::array actions{
    DialogueAction{"none", [] {}},
    DialogueAction{"EndDialogue", [] { DialogueSystem::instance->EndDialogue(); }},
    DialogueAction{"ResetGame", [] { GameManager::instance->RestartGame(); }},
    DialogueAction{"SpawnGems", SpawnGems},
    DialogueAction{"TrueEnding", [] { Wipe(endingWipeRepeats, true); }},
    DialogueAction{"GiveSample", GiveSample},
    DialogueAction{"ShowPlagueAlert", ShowPlagueAlert},
    DialogueAction{"KillTheDoctor", [] { DialogueSystem::instance->KillTheDoctor(); }},
    DialogueAction{"ReloadCoffin", [] { CoffinHandler::instance->DEBUG_ForceReset = true; }},
    DialogueAction{"Firstdialogue", DialoguesCallback::FirstSpeakWithGravekeeper},
    DialogueAction{"First death dialogue", DialoguesCallback::FirstDeatSpeakWithGravekeeper},
    DialogueAction{"FirstKingDialogue", DialoguesCallback::FirstSpeakWithKing},
    DialogueAction{"OpenPile", [] { PileHandler::instance->OpenFolder(); }},
};

const DialogueAction* Find(std::string_view name) {
    const auto found = std::ranges::find(actions, name, &DialogueAction::name);
    return found != actions.end() ? &*found : nullptr;
}

}  // namespace

bool IsDialogueAction(std::string_view name) {
    return Find(name) != nullptr;
}

bool RunDialogueAction(std::string_view name) {
    const DialogueAction* action = Find(name);
    if (action) action->run();
    return action != nullptr;
}
