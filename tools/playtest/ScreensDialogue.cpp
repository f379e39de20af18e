/*
 * Photographs two talks in the hub, each in a launch of its own: one during its opening, the other
 * led on until an answer is awaited. TalkTo starts both, and the second sets its preferences
 * before Wake.
 */
#include "engine/preferences/Preferences.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/SaveKeys.h"
#include "player/Player.h"
#include "playtest/Screens.h"

namespace {

/// Walks up to someone, asks, and lets the first line be typed out.
void TalkTo(PhotoShoot& shoot, Vec2 place) {
    Player::instance->PlaceAt(place);
    shoot.RunSeconds(1.5f);
    shoot.Tap(Key::E);
    shoot.RunSeconds(3);
}

}  // namespace

void PhotographDialogue(const Studio& studio) {
    {
        PhotoShoot shoot(studio);
        shoot.Wake();
        TalkTo(shoot, {1.4f, -3.4f});
        shoot.Take("dialogue_gravekeeper");
    }
    PhotoShoot shoot(studio);
    Preferences::SetInt("doctor_met", 1);
    Preferences::SetInt(SaveKeys::deathCounter, 2);
    shoot.Wake();
    TalkTo(shoot, {-8.4f, -1.9f});
    // Stops as soon as an answer is awaited, so that a further Space does not choose one.
    for (int line = 0; line < 8 && !DialogueSystem::instance->isWaitingAnswer; ++line) {
        shoot.Tap(Key::Space);
        shoot.RunSeconds(0.6f);
    }
    shoot.RunSeconds(1);
    shoot.Take("dialogue_answers");
}
