/*
 * Photographs the pause menu over a run, the same menu over the hub, and the first run's question
 * and tip. Each of the three has its own PhotoShoot, so the items and open boxes of one do not
 * reach the next. Within the run the menu's methods are called directly, and each picture waits
 * for the menu to settle.
 */
#include "core/presentation/Fader.h"
#include "engine/base/Random.h"
#include "interface/pause/PauseHandler.h"
#include "items/displays/ItemLayout.h"
#include "items/displays/PauseSelector.h"
#include "items/displays/StatsShow.h"
#include "items/shop/ItemSelection.h"
#include "player/Player.h"
#include "playtest/Screens.h"

namespace {

constexpr float settlingSeconds = 0.6f;
constexpr size_t carried = 14;

/// Lists them as owned, without their effects.
void Carry(size_t count) {
    // Adds only what is missing to reach the count, so a layout that already holds 14 gets nothing
    // more. The picks are random and may repeat. Each item also gets one blank extra name and one
    // blank extra description, which keeps those two lists growing in step with the items.
    ItemSelection& shop = *ItemSelection::instance;
    while (ItemLayout::instance->addedItems.size() < count) {
        ItemLayout::instance->AddItem(*Random::Pick(shop.epicPull));
        shop.extraName.emplace_back();
        shop.extraDes.emplace_back();
    }
}

/// The pause menu over a run and over the hub, with each of its pop-ups and details.
void PhotographPauseMenu(const Studio& studio) {
    PhotoShoot shoot(studio);
    // The wait is part of taking the picture, so each call below may follow directly on the one
    // that opens something.
    const auto take = [&](const std::string& name) {
        shoot.RunSeconds(settlingSeconds);
        shoot.Take(name);
    };
    shoot.EnterQuietArena();
    Carry(carried);
    PauseHandler& pause = *PauseHandler::instance;
    pause.StartCallPause();
    take("pause");
    pause.weapon->OpenDescription();
    take("pause_gun");
    pause.mask->OpenDescription();
    take("pause_mask");
    // The three pop-ups share one signature, so they are called through member pointers: 1 opens,
    // 0 closes. Each is closed before the next opens, or they would overlap.
    for (const auto open :
         {&PauseHandler::OpenRestartPopup, &PauseHandler::OpenPilePopup, &PauseHandler::OpenMainMenu}) {
        (pause.*open)(1);
        // The name is chosen by comparing the pointer, and the last branch takes whatever is left.
        // A fourth pop-up in the list would need its own branch, or it would be saved as
        // pause_main_menu.
        take(open == &PauseHandler::OpenRestartPopup ? "pause_restart"
             : open == &PauseHandler::OpenPilePopup  ? "pause_hub"
                                                     : "pause_main_menu");
        (pause.*open)(0);
    }
    pause.statSheet->ShowBox(true);
    take("pause_stats");
}

void PhotographPauseInHub(const Studio& studio) {
    PhotoShoot hub(studio);
    hub.Wake();
    PauseHandler::instance->StartCallPause();
    hub.RunSeconds(settlingSeconds);
    hub.Take("pause_in_hub");
}

void PhotographLessons(const Studio& studio) {
    PhotoShoot shoot(studio);
    shoot.EnterFirstRun();
    shoot.RunSeconds(9);
    shoot.Take("tutorial_ask");

    // Called directly, so the tip is photographed without playing the lesson through.
    Fader::instance->StartFade(false, true, true);
    shoot.RunSeconds(1.2f);
    shoot.Take("tip");
}

}  // namespace

void PhotographPause(const Studio& studio) {
    PhotographPauseMenu(studio);
    PhotographPauseInHub(studio);
    PhotographLessons(studio);
}
