#include "core/Stats.h"
#include "interface/unlocks/UnlockObjectsList.h"
#include "player/Player.h"
#include "playtest/Screens.h"

void PhotographSellers(const Studio& studio) {
    PhotoShoot shoot(studio);
    shoot.Wake();
    Player::instance->PlaceAt({12.2f, -3.4f});
    shoot.RunSeconds(2);
    shoot.Take("hub_arcade");

    Stats::instance->antiGems = 100;
    UnlockObjectsList::weaponInstance->TryUnlock();
    shoot.RunSeconds(0.75f);
    shoot.Take("hub_prisoner_sale");
}
