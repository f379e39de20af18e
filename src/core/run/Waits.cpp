/*
 * Polls shared game state between pauses, so a wave may resume one pause late.
 */
#include "core/run/Waits.h"

#include "core/GameManager.h"
#include "player/Player.h"

Sequence AwaitDialogueEnd(Wait betweenLooks) {
    while (GameManager::instance->dialogueStarted) co_await betweenLooks;
}

Sequence AwaitLivingPlayer() {
    while (Player::instance->isDead) co_await Seconds(0.5f);
}
