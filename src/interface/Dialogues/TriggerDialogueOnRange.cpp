#include "interface/Dialogues/TriggerDialogueOnRange.h"

#include "core/GameManager.h"
#include "enemies/Enemy.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "input/touch/Buttons.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/Dialogues/DialogueTrigger.h"
#include "player/Player.h"

namespace {

constexpr float halfHealth = 0.5f;

bool IsPlayer(const Collider& other) {
    return Player::instance && &other.Object().Root() == &Player::instance->Object();
}

}  // namespace

void TriggerDialogueOnRange::Describe(Schema<TriggerDialogueOnRange>& schema) {
    schema.Field("dialogue", &TriggerDialogueOnRange::dialogue).Required();
    schema.Field("onStartWait", &TriggerDialogueOnRange::onStartWait);
    schema.Field("requirement", &TriggerDialogueOnRange::requirement);
    schema.Field("mustWaitInput", &TriggerDialogueOnRange::mustWaitInput);
    schema.Field("spriteDefault", &TriggerDialogueOnRange::spriteDefault);
    schema.Field("spriteOutline", &TriggerDialogueOnRange::spriteOutline);
    schema.Field("graphic", &TriggerDialogueOnRange::graphic);
    schema.Field("onHalfHPEnemy", &TriggerDialogueOnRange::onHalfHPEnemy);
}

void TriggerDialogueOnRange::OnFirstFrame() {
    if (requirement != Requires::OnStart) return;
    dialogue->TriggerDialogue(onStartWait);
    GameManager::instance->dialogueStarted = true;
}

bool TriggerDialogueOnRange::IsPlayerHiddenFromIt() const {
    return dialogue->playerMustBeVisible && Player::instance && !Player::instance->graphic->IsActive();
}

bool TriggerDialogueOnRange::IsEnemyAtHalf() const {
    const Enemy* enemy = onHalfHPEnemy.Get();
    return enemy && enemy->hp <= halfHealth * enemy->hpMax;
}

bool TriggerDialogueOnRange::MayArm() const {
    if (IsPlayerHiddenFromIt()) return false;
    switch (requirement) {
        case Requires::None_StartAlways: return true;
        case Requires::OnHalfHP: return IsEnemyAtHalf() && !checked_;
        default: return false;
    }
}

void TriggerDialogueOnRange::OnTriggerBegin(Collider& other) {
    if (!IsPlayer(other) || !MayArm()) return;
    onDialogueTrigger = true;
    GameManager::instance->canTalk = true;
    Buttons::ShowSpeakButton(true);
    Highlight(true);
}

void TriggerDialogueOnRange::OnTriggerEnd(Collider& other) {
    if (IsPlayer(other)) Disarm();
}

// A zone that goes away with the player inside, as the gate at the King's seat does once answered, is left.
void TriggerDialogueOnRange::OnDisable() {
    if (onDialogueTrigger && GameManager::instance) Disarm();
}

void TriggerDialogueOnRange::Disarm() {
    onDialogueTrigger = false;
    GameManager::instance->canTalk = false;
    Buttons::ShowSpeakButton(false);
    Highlight(false);
}

void TriggerDialogueOnRange::OnFrame() {
    if (IsPlayerHiddenFromIt()) onDialogueTrigger = false;
    if (requirement == Requires::OnHalfHP && !checked_ && IsEnemyAtHalf()) onDialogueTrigger = true;
    if (!onDialogueTrigger) return Highlight(false);
    KeepOfferToTalk();

    if (requirement == Requires::OnHalfHP) {
        if (checked_) return;
        checked_ = true;
    }
    Highlight(true);
    Speak();
}

/// The game takes the offer to talk away while the player is hidden, as at the landing beside a stranger, and
/// a chest does as the player leaves it. A zone that still holds a visible player makes it again, once no
/// menu or talk that took it is open.
void TriggerDialogueOnRange::KeepOfferToTalk() const {
    GameManager& game = *GameManager::instance;
    const Player* player = Player::instance.Get();
    const bool isPlayerShown = player && player->graphic->IsActive();
    const bool isFree = isPlayerShown && !player->stopAllMovement && !GameManager::IsHeldByMenu() &&
                        game.gamepadLists.empty() && !game.dialogueStarted;
    if (requirement == Requires::None_StartAlways && isFree) game.canTalk = true;
}

void TriggerDialogueOnRange::Speak() {
    DialogueSystem* system = DialogueSystem::instance.Get();
    GameManager& game = *GameManager::instance;
    if (system && !game.gamepadLists.empty()) {
        // A menu that a dialogue opened, such as the cabinet's, is being read: asking now asks for nothing.
        system->clickedInteract = false;
        return;
    }
    const bool asked = !mustWaitInput || (system && system->clickedInteract);
    if (!asked || !system || system->isDialoguePlaying || game.dialogueStarted) return;
    dialogue->TriggerDialogue(0);
    game.dialogueStarted = true;
}

void TriggerDialogueOnRange::Highlight(bool armed) const {
    if (graphic) graphic->material = armed ? spriteOutline : spriteDefault;
}
