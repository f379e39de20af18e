#pragma once

#include "player/Player.h"

/// Shows or hides a meter that the player carries. It reads from the left whichever way the player faces, and
/// goes with the body when that is hidden.
inline void ShowMeter(SceneObject& meter, bool isWanted) {
    const Player& player = *Player::instance;
    meter.SetActive(isWanted && player.graphic->IsActiveSelf());
    meter.SetLocalScale({player.FacingSign(), 1});
}
