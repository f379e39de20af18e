/*
 * Visits the hub's two sellers in one PhotoShoot and photographs the talk, the offer and the sale.
 * Each visit follows the same path: Greet starts the dialogue, ConfirmUntil taps on to the
 * question, one more tap answers it, and ConfirmUntil taps again until the dialogue closes. The
 * dialogue system's flags decide how many taps are made, so the number of lines need not be known
 * here.
 */
#include "core/Stats.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/unlocks/UnlockObjectsList.h"
#include "player/Player.h"
#include "playtest/Screens.h"

namespace {

/// Confirms until the condition holds, at most a dozen times.
void ConfirmUntil(PhotoShoot& shoot, const std::function<bool()>& done) {
    // The condition is tested before each tap, so no tap is made once it holds. After twelve taps,
    // at least 6.6 seconds, it gives up without an error and the pictures go on.
    for (int confirms = 0; confirms < 12 && !done(); ++confirms) {
        shoot.RunSeconds(0.55f);
        shoot.Tap(Key::Space);
    }
}

/// Walks up to the seller and asks; the picture shows the first line in full.
void Greet(PhotoShoot& shoot, const UnlockObjectsList& seller) {
    Player::instance->PlaceAt(seller.Position() + Vec2{-0.95f, 0.5f});
    shoot.RunSeconds(0.2f);
    shoot.Tap(Key::E);
    shoot.RunSeconds(4);
}

}  // namespace

void PhotographSellers(const Studio& studio) {
    PhotoShoot shoot(studio);
    shoot.Wake();
    Player::instance->PlaceAt({12.2f, -3.4f});
    shoot.RunSeconds(2);
    shoot.Take("hub_arcade");

    const DialogueSystem& system = *DialogueSystem::instance;
    // Set before the first greeting, so that the player has something to pay with.
    Stats::instance->antiGems = 100;
    Greet(shoot, *UnlockObjectsList::instance);
    shoot.Take("hub_pedlar_talking");
    ConfirmUntil(shoot, [&] { return system.isWaitingAnswer; });
    shoot.RunSeconds(0.8f);
    shoot.Take("hub_pedlar_offer");
    // Accepts the choice that is highlighted. ConfirmUntil has stopped short of this tap, because
    // it ends as soon as an answer is awaited.
    shoot.Tap(Key::Space);
    ConfirmUntil(shoot, [&] { return !system.isDialoguePlaying; });
    shoot.RunSeconds(0.5f);
    shoot.Take("hub_pedlar_sale");
    shoot.RunSeconds(4);

    Greet(shoot, *UnlockObjectsList::weaponInstance);
    shoot.Take("hub_prisoner_talking");
    ConfirmUntil(shoot, [&] { return system.isWaitingAnswer; });
    shoot.RunSeconds(0.8f);
    shoot.Tap(Key::Space);
    ConfirmUntil(shoot, [&] { return !system.isDialoguePlaying; });
    shoot.RunSeconds(0.6f);
    shoot.Take("hub_prisoner_sale");
}
