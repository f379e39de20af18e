/*
 * Photographs loot on the ground and two banners, then the found-item pop-up, the shop and its
 * stat sheet, all in one arena. PhotographLoot must come first: the items it lists as owned are
 * still there when PhotographMenus opens the stat sheet.
 */
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "items/displays/ItemLayout.h"
#include "items/displays/PlagueMutationAlert.h"
#include "items/drops/DropBehaviour.h"
#include "items/drops/DropChestBehaviour.h"
#include "items/drops/DropItemPickup.h"
#include "items/shop/ItemSelection.h"
#include "player/Player.h"
#include "playtest/Screens.h"
#include "weapons/gun/Weapon.h"

namespace {

/// Lists them as owned, without their effects.
void OwnItems(size_t count) {
    ItemSelection& shop = *ItemSelection::instance;
    // The count is a total, not a number to add: OwnItems(3) followed by OwnItems(40) adds 37 the
    // second time. AddItem has to lengthen addedItems, as nothing else ends the loop.
    while (ItemLayout::instance->addedItems.size() < count) {
        ItemLayout::instance->AddItem(*Random::Pick(shop.epicPull));
        // A blank name and description go in with each item, so these lists grow in step with the
        // items.
        shop.extraName.emplace_back();
        shop.extraDes.emplace_back();
    }
}

/// Without a gun, it is an item chest.
void PlaceChest(Vec2 position, const WeaponSO* gun) {
    DropChestBehaviour& chest =
        *SpawnPooled(*Spawnables::instance->boxDrop, position).Get<DropChestBehaviour>();
    // Both fields are written in either case, so a chest reused from the pool does not keep the
    // gun of its earlier use.
    chest.isWeap = gun != nullptr;
    chest.myWeapon = gun;
}

void PhotographLoot(PhotoShoot& shoot) {
    const Vec2 player = Player::instance->Position();
    // Chests start 3 units left of the player and stand 1.5 apart, at -3, -1.5, 0 and so on. The
    // item chest takes the place after the last gun.
    Vec2 place = player - Vec2{3, 0};
    for (const WeaponSO* gun : DropItemPickup::instance->weapons) {
        PlaceChest(place, gun);
        place.x += 1.5f;
    }
    PlaceChest(place, nullptr);
    DropBehaviour::SpawnHeart(player + Vec2{-3, 3});
    SpawnPooled(*Spawnables::instance->drop, player + Vec2{2, 2});
    Enemy::FromPool(*Spawnables::instance->plagueCapsule, player + Vec2{4, 2});
    OwnItems(3);
    shoot.RunSeconds(1);
    shoot.Take("drops");

    OwnItems(40);
    for (int i = 0; i < 3; ++i)
        ItemLayout::instance->AddBullet(*Random::Pick(ItemSelection::instance->rarePull));
    shoot.Tap(Key::E);
    shoot.RunSeconds(0.6f);
    shoot.Take("gun_banner");

    shoot.RunSeconds(2);
    PlagueMutationAlert::instance->ShowAlert();
    shoot.RunSeconds(0.6f);
    shoot.Take("mutation_banner");
    shoot.RunSeconds(3);
}

void PhotographMenus(PhotoShoot& shoot) {
    DropItemPickup& popUp = *DropItemPickup::instance;
    popUp.itemFound = 1;
    popUp.Open();
    shoot.RunSeconds(1);
    shoot.Take("found_item");
    popUp.Recycle();

    ItemSelection::instance->OpenShop();
    shoot.RunSeconds(1);
    shoot.Tap(Key::Q);
    shoot.RunSeconds(0.6f);
    shoot.Take("stat_sheet");
    for (int i = 0; i < 10; ++i) {
        shoot.Tap(Key::S);
        // Six frames between taps keep the ten presses apart.
        shoot.RunSeconds(0.1f);
    }
    shoot.Take("stat_sheet_item");
}

}  // namespace

void PhotographDrops(const Studio& studio) {
    PhotoShoot shoot(studio);
    shoot.EnterQuietArena();
    Weapon::instance->canShoot = false;
    PhotographLoot(shoot);
    PhotographMenus(shoot);
}
