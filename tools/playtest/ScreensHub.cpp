/*
 * Photographs the loadout menu and then the hub, each in a PhotoShoot of its own, the first of
 * which ends before the second begins. Both parts feed taps into the running game, let time pass
 * so that it can react, and then take a named picture. The hub part depends on its order: wake
 * menu, rising, a jump, and last the viewpoints, where the player is placed directly instead of
 * walking.
 */
#include "engine/preferences/Preferences.h"
#include "interface/SaveKeys.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "player/loadout/MaskSelector.h"
#include "player/loadout/MaskUI.h"
#include "playtest/Screens.h"

namespace {

struct Viewpoint {
    const char* name;
    Vec2 place;
};

constexpr Viewpoint viewpoints[] = {
    {"hub_pit", {-19, -3.4f}},
    {"hub_ledges", {9, 2.1f}},
    {"hub_gate", {20, -2.4f}},
};

void PhotographLoadout(const Studio& studio) {
    PhotoShoot shoot(studio);
    const std::string& worn = Player::instance->character->maskName;
    // Both keys are built from the mask being worn, so the flags count for that mask alone. They
    // are set before this function lets any time run.
    Preferences::SetInt(SaveKeys::KingKilled(worn), 1);
    Preferences::SetInt(SaveKeys::PlagueKilled(worn), 1);
    const MaskSelector& loadout = *MaskSelector::instance;
    const auto take = [&](const char* name) {
        shoot.RunSeconds(0.6f);
        shoot.Take(name);
    };
    const auto selectLocked = [](const MaskSelector::Tiles& tiles) {
        // Stops at the first locked tile. With none locked the selection stays as it was, and the
        // picture that follows is taken all the same.
        const auto found = std::ranges::find_if(tiles, [](const auto& tile) { return !tile->unlocked; });
        if (found != tiles.end()) (*found)->SelectMe();
    };

    shoot.RunSeconds(5);
    take("loadout_masks");
    selectLocked(loadout.allMasks);
    take("loadout_locked_mask");
    shoot.Tap(GamepadButton::South);
    take("loadout_guns");
    selectLocked(loadout.allWeapons);
    take("loadout_locked_gun");
    // Without an active unlock button there is nothing to buy, so the purchase picture is left
    // out.
    if (!loadout.unlockButton->IsActive()) return;
    shoot.Tap(GamepadButton::West);
    shoot.Tap(GamepadButton::South);
    take("loadout_purchase");
}

}  // namespace

void PhotographHub(const Studio& studio) {
    PhotographLoadout(studio);
    PhotoShoot shoot(studio);
    shoot.AwaitWakeMenu();
    shoot.Take("hub_coffin");
    shoot.Tap(Key::Space);
    shoot.RunSeconds(0.5f);
    shoot.Tap(Key::Space);
    shoot.RunSeconds(2.15f);
    shoot.Take("hub_rising");

    shoot.RunSeconds(0.6f);
    shoot.Tilt({1, 0});
    shoot.RunSeconds(0.7f);
    shoot.Tap(GamepadButton::South);
    shoot.RunSeconds(0.25f);
    shoot.Tap(GamepadButton::South);
    shoot.RunSeconds(0.1f);
    shoot.Take("hub_jump");
    // Let go only after the picture, so that the jump is shown with the stick tilted and the
    // player does not walk on through the viewpoints.
    shoot.Tilt({});

    for (const Viewpoint& viewpoint : viewpoints) {
        Player::instance->PlaceAt(viewpoint.place);
        shoot.RunSeconds(3);
        shoot.Take(viewpoint.name);
    }
}
