/*
 * Photographs the corpse pile in the hub at five sizes and then the upgrade menu that opens from
 * it. Everything happens in one PhotoShoot, so saved values written for one picture still hold for
 * the next. Values are written to the preferences first, and the handler is then told to refresh
 * or open, which is when the screen catches up with them.
 */
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "interface/SaveKeys.h"
#include "interface/progression/PileHandler.h"
#include "interface/progression/PileUpgradeSelector.h"
#include "interface/progression/PlayerPrefsSO.h"
#include "player/Player.h"
#include "playtest/Screens.h"

namespace {

struct Heap {
    const char* name;
    // Written to allCorpses, which is a separate key from the corpses set further down for the
    // upgrade menu.
    int lifetimeCorpses;
};

constexpr Heap heaps[] = {
    {"hub_pile_none", 40}, {"hub_pile_little", 200}, {"hub_pile_medium", 500},
    {"hub_pile_big", 800}, {"hub_pile_full", 2000},
};

}  // namespace

void PhotographPile(const Studio& studio) {
    PhotoShoot shoot(studio);
    shoot.Wake();
    Player::instance->PlaceAt({-16.4f, -3.4f});
    for (const Heap& heap : heaps) {
        Preferences::SetInt(SaveKeys::allCorpses, heap.lifetimeCorpses);
        // Writing the preference alone does not call the handler; this makes it look at the new
        // total before the picture.
        PileHandler::instance->UpdateCorpses();
        shoot.RunSeconds(1);
        shoot.Take(heap.name);
    }

    // A few roots bought, and the next node being held.
    Preferences::SetInt(SaveKeys::corpses, 460);
    Preferences::SetInt(SaveKeys::lifeBoost1, 1);
    Preferences::SetInt(SaveKeys::extendedBarrel, 1);
    PileHandler::instance->OpenFolder();
    shoot.RunSeconds(1);
    shoot.Take("pile");

    // The wordiest description, with a gamepad's prompts.
    const auto nodes = FindAll<PileUpgradeSelector>();
    const auto length = [](const PileUpgradeSelector& node) { return node.myPrefs->description.size(); };
    // Only a strictly longer description replaces the one held, so the first of equals wins:
    // lengths 80, 120, 120 select the second node.
    PileUpgradeSelector* wordiest = nullptr;
    for (PileUpgradeSelector& node : nodes)
        if (!wordiest || length(node) > length(*wordiest)) wordiest = &node;
    wordiest->SelectMe();
    shoot.Tap(GamepadButton::LeftShoulder);
    shoot.RunSeconds(0.5f);
    shoot.Take("pile_wordiest");
    // Passes the negative of the current index as a step, so from log 2 it is -2, which leads back
    // to the first log before the keys move on from there.
    PileHandler::instance->SelectPile(-PileHandler::instance->currentLog);
    shoot.Tap(Key::LeftShift);
    shoot.RunSeconds(0.5f);
    shoot.Tap(Key::RightArrow);
    shoot.RunSeconds(0.5f);
    // Held across two waits, 2.4 seconds in all: the first picture is taken 1.4 seconds in, while
    // the key is still down, and the second after it is released.
    shoot.Hold(Key::Space);
    shoot.RunSeconds(1.4f);
    shoot.Take("pile_holding");
    shoot.RunSeconds(1);
    shoot.Release(Key::Space);
    shoot.RunSeconds(0.3f);
    shoot.Take("pile_bought");
}
