/*
 * Photographs the item shop and the bullet shop, each first as it opens and then with its longest
 * description under a curse. All four pictures share one PhotoShoot, so what is forced on the
 * slots for the item shop is partly undone before the bullet shop opens. Gems, luck and the bullet
 * count are set before the shop that they are meant for is opened.
 */
#include "core/Stats.h"
#include "engine/content/Content.h"
#include "engine/preferences/Preferences.h"
#include "interface/SaveKeys.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"
#include "player/Player.h"
#include "playtest/Screens.h"

namespace {

constexpr float settlingSeconds = 1;

// Keeps only the items of the wanted kind and picks the one with the longest description; the
// first wins a tie. Measuring the text instead of naming an item keeps the picture a test of the
// layout when items change.
const ItemSO* Wordiest(const Content& content, bool isBullet) {
    std::vector<const ItemSO*> items = content.All<ItemSO>();
    std::erase_if(items, [=](const ItemSO* item) { return item->isBullet != isBullet; });
    return std::ranges::max(items, {},
                            [](const ItemSO* item) { return ItemSelection::DescriptionOf(*item).size(); });
}

// The item and its curse must both be in the slot before Highlight is called, since that is the
// call that brings them to the display. The curse is rolled, so its values are not fixed here.
void HighlightCursed(ItemSelectable& slot, const ItemSO* item) {
    slot.reference = item;
    slot.curse = Curse::RollInfectionBonusAndMalus();
    ItemSelection::instance->Highlight(slot);
}

}  // namespace

void PhotographShop(const Studio& studio) {
    PhotoShoot shoot(studio);
    const auto take = [&](const std::string& name) {
        shoot.RunSeconds(settlingSeconds);
        shoot.Take(name);
    };
    shoot.EnterQuietArena();
    ItemSelection& shop = *ItemSelection::instance;
    const auto& slots = shop.itemSelectables;
    Stats::instance->gems = 64;
    Stats::instance->luckMulti = 0.3f;
    shop.OpenShop();
    take("shop");

    // Everything that a slot can show at once, with a gamepad's prompts.
    Preferences::SetInt(SaveKeys::lockedReroll, 1);
    shoot.Tap(GamepadButton::South);
    slots[2]->locked = true;
    slots[3]->discounted = true;
    HighlightCursed(*slots[1], Wordiest(studio.content, false));
    take("shop_cursed");

    // The lock and the saved reroll are taken back before the next tap, so that neither shapes the
    // bullet shop.
    slots[2]->locked = false;
    Preferences::SetInt(SaveKeys::lockedReroll, 0);
    shoot.Tap(Key::R);
    shoot.RunSeconds(settlingSeconds);
    // Set before the bullet shop opens, as the shop is opened for bullets already picked up.
    Player::instance->pickedUpBullets = 2;
    shop.OpenBulletShop();
    take("shop_bullets");

    HighlightCursed(*slots[0], Wordiest(studio.content, true));
    take("shop_bullets_cursed");
}
