#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/SaveKeys.h"
#include "interface/encounters/NPCEncounter.h"
#include "player/Player.h"
#include "playtest/Screens.h"
#include "weapons/gun/Weapon.h"

namespace {

/// A confirm, and the time for the next line to be typed out.
void ReadOn(PhotoShoot& shoot) {
    shoot.Tap(Key::Space);
    shoot.RunSeconds(8);
}

}  // namespace

/// Each stranger in a fresh arena, halfway through its offer; the last one waits for an answer too.
void PhotographPacts(const Studio& studio) {
    for (size_t i = 0;; ++i) {
        PhotoShoot shoot(studio);
        NPCEncounter& encounter = *NPCEncounter::instance;
        if (i == encounter.originalNPCs.size()) break;
        const Template& stranger = *encounter.originalNPCs[i];
        shoot.EnterQuietArena();
        Weapon::instance->canShoot = false;
        Preferences::SetInt(SaveKeys::deathCounter, 8);
        encounter.newList = {&stranger};
        encounter.appeareanceChance = 1;
        encounter.TrySpawn()->SetPosition(Player::instance->Position() + Vec2{1.2f, 1.2f});
        shoot.RunSeconds(1);
        shoot.Tap(Key::E);
        shoot.RunSeconds(3);
        ReadOn(shoot);  // to the line that names the price
        shoot.Take("pact_" + stranger.name);
        if (i + 1 < encounter.originalNPCs.size()) continue;
        for (int line = 0; line < 3 && !DialogueSystem::instance->isWaitingAnswer; ++line) ReadOn(shoot);
        shoot.Take("pact_answers");
    }
}
