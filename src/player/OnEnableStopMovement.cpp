/*
 * Sets or clears the player's movement lock, and does nothing without a player.
 */
#include "player/OnEnableStopMovement.h"

#include "player/Player.h"

void OnEnableStopMovement::Hold(bool held) {
    if (Player::instance) Player::instance->stopAllMovement = held;
}
