/*
 * Photographs the bullet menus, the mutation menu and the route map in one arena and one
 * PhotoShoot. The bullets come first and close with a tap before the mutations open, and the
 * second mutation choice leads on to the map. Random offers are overwritten with named items and
 * the slot is then highlighted or selected again, so that the pictures show the same things each
 * time.
 */
#include "core/route/MapHandler.h"
#include "engine/content/Content.h"
#include "engine/preferences/Preferences.h"
#include "interface/SaveKeys.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"
#include "items/upgrades/MutationHandler.h"
#include "items/upgrades/MutationSelector.h"
#include "items/upgrades/ReplaceMenu.h"
#include "player/Player.h"
#include "playtest/Screens.h"
#include "weapons/gun/BulletManager.h"

namespace {

void TakeSettled(PhotoShoot& shoot, const std::string& name) {
    shoot.RunSeconds(1);
    shoot.Take(name);
}

void PhotographBulletMenus(PhotoShoot& shoot, const Content& content) {
    ItemSelection& shop = *ItemSelection::instance;
    // Puts on four rounds, two of them the same, so that the menu has something to replace.
    for (const char* name : {"bloodhound_2", "bloodhound_2", "hydra", "toadstool_3"})
        ReplaceMenu::PutOn(*content.Find<ItemSO>(name));
    Player::instance->pickedUpBullets = 1;
    shop.OpenBulletShop();
    // Swaps the item in the slot that is already selected; Highlight is then called on it, or the
    // display would still describe the former one.
    shop.currentSelected->reference = content.Find<ItemSO>("mortar_and_pestle_3");
    shop.Highlight(*shop.currentSelected);
    shoot.RunSeconds(1);
    shoot.Tap(Key::C);
    TakeSettled(shoot, "bullets_replace");

    shoot.Tap(Key::R);
    shop.currentSelected->reference = content.Find<ItemSO>("ferrymans_coin_3");
    shop.Highlight(*shop.currentSelected);
    TakeSettled(shoot, "bullets_uses");

    // A reference into the manager's own list, so these changes reach the round itself. They come
    // before the tap that opens its details.
    Bullets& round = BulletManager::instance->allBullets.front();
    round.appliedProperties = {Bullet::Properties::AmmoRestore};
    round.currentCapacity = 1;
    shoot.Tap(Key::Enter);
    TakeSettled(shoot, "bullets_round");
    shoot.Tap(Key::Space);
}

void PhotographMutations(PhotoShoot& shoot, const Content& content) {
    MutationHandler& menu = *MutationHandler::instance;
    Preferences::SetInt(SaveKeys::perpetualMutation, 1);
    menu.OpenMutationMenu();
    menu.selector_1->mutation = content.Find<ItemSO>("tumour");
    menu.selector_1->SelectMe();
    TakeSettled(shoot, "mutations");

    shoot.Tap(GamepadButton::South);
    shoot.RunSeconds(0.25f);
    // Taken directly, because TakeSettled would wait a full second and this moment is wanted 0.25
    // seconds after the tap.
    shoot.Take("mutations_portal");
    shoot.RunSeconds(1);
    shoot.Tap(GamepadButton::South);
    shoot.RunSeconds(1);

    // The second choice of the run, with every kind of node in view.
    int kind = 0;
    // The counter moves only for nodes that may change, so they get 0, 1, 2, 3, 0 and so on, and a
    // node that is always normal uses up no number. Four such nodes are enough to show every kind.
    for (const Ref<MapSelector>& node : MapHandler::instance->allSelectors) {
        if (!node->alwaysNormal) node->mapType = static_cast<MapSelector::MapType>(kind++ % 4);
    }
    menu.OpenMutationMenu();
    menu.selector_1->SelectMe();
    menu.SelectButton();
    shoot.RunSeconds(1);
    TakeSettled(shoot, "route_map");
}

}  // namespace

void PhotographUpgrades(const Studio& studio) {
    PhotoShoot shoot(studio);
    shoot.EnterQuietArena();
    PhotographBulletMenus(shoot, studio.content);
    PhotographMutations(shoot, studio.content);
}
