/*
 * Photographs the end of a run, once by death and twice by victory, each in a fresh launch.
 * MakeUpARun enters the arena and fills in the run's figures before the ending is set off, so that
 * the end screen has something to show.
 */
#include "core/Stats.h"
#include "engine/content/Content.h"
#include "interface/endings/DeathScreen.h"
#include "interface/endings/VicotryScreenHandler.h"
#include "items/ItemSO.h"
#include "player/Player.h"
#include "playtest/Screens.h"

namespace {

using Ending = VicotryScreenHandler::Ending;

/// A run of that many kills, and about one item for every five of them, taken from the catalogue in turn.
void MakeUpARun(const Studio& studio, PhotoShoot& shoot, int kills) {
    shoot.EnterQuietArena();
    // The figures all follow from the kills: 64 of them give 137 cloats, an aliveTimer of 147.2
    // and 12 items.
    Stats::instance->kills = kills;
    Stats::instance->cloats = 2 * kills + 9;
    DeathScreen::instance->aliveTimer = 2.3f * static_cast<float>(kills);
    const std::vector<const ItemSO*> catalogue = studio.content.All<ItemSO>();
    // Starts over when the catalogue runs out. The check for an empty one also keeps the remainder
    // from dividing by zero.
    for (int item = 0; item < kills / 5 && !catalogue.empty(); ++item)
        DeathScreen::instance->items.push_back(catalogue[static_cast<size_t>(item) % catalogue.size()]);
}

void PhotographDeath(const Studio& studio) {
    PhotoShoot shoot(studio);
    MakeUpARun(studio, shoot, 64);
    Player::instance->Die();
    shoot.RunSeconds(7);
    shoot.Take("end_death");
}

void PhotographVictory(const Studio& studio, Ending ending, const std::string& name) {
    PhotoShoot shoot(studio);
    MakeUpARun(studio, shoot, ending == Ending::King ? 812 : 420);
    VicotryScreenHandler::instance->StartAnimation(ending);
    shoot.RunSeconds(7);
    shoot.Take("cut_in_" + name);
    // Pressed only after the cut-in has been kept. The end screen is taken ten seconds later.
    shoot.Tap(GamepadButton::North);
    shoot.RunSeconds(10);
    shoot.Take("end_" + name);
}

}  // namespace

void PhotographEndings(const Studio& studio) {
    PhotographDeath(studio);
    PhotographVictory(studio, Ending::King, "king");
    PhotographVictory(studio, Ending::ThePlague, "plague");
}
