#include "core/Stats.h"
#include "interface/endings/DeathScreen.h"
#include "interface/endings/VicotryScreenHandler.h"
#include "player/Player.h"
#include "playtest/Screens.h"

namespace {

using Ending = VicotryScreenHandler::Ending;

void MakeUpARun(PhotoShoot& shoot, int kills) {
    shoot.EnterQuietArena();
    Stats::instance->kills = kills;
    Stats::instance->cloats = 2 * kills + 9;
    DeathScreen::instance->aliveTimer = 2.3f * static_cast<float>(kills);
}

void PhotographDeath(const Studio& studio) {
    PhotoShoot shoot(studio);
    MakeUpARun(shoot, 64);
    Player::instance->Die();
    shoot.RunSeconds(7);
    shoot.Take("end_death");
}

void PhotographVictory(const Studio& studio, Ending ending, const std::string& name) {
    PhotoShoot shoot(studio);
    MakeUpARun(shoot, 812);
    VicotryScreenHandler::instance->StartAnimation(ending);
    shoot.RunSeconds(7);
    shoot.Take("cut_in_" + name);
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
