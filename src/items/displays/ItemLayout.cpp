/*
 * Keeps the lists of owned items and bullet upgrades together with one icon for each, in two
 * strips. Each list and its icons share their indices, so both must change together; after each
 * change Fit resizes the whole strip.
 */
#include "items/displays/ItemLayout.h"

#include "engine/content/Schema.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "items/ItemSO.h"
#include "items/displays/IconScale.h"

void ItemLayout::Describe(Schema<ItemLayout>& schema) {
    schema.Field("placeHolder", &ItemLayout::placeHolder).Required();
    schema.Field("group", &ItemLayout::group).Required();
    schema.Field("bulletGroup", &ItemLayout::bulletGroup).Required();
    schema.Field("room", &ItemLayout::room);
    schema.Field("bulletRoom", &ItemLayout::bulletRoom);
}

void ItemLayout::AddItem(const ItemSO& item) {
    addedItems.push_back(&item);
    addedItemsImg.emplace_back(&AddIcon(item, *group));
    Fit(*group, addedItemsImg, room);
}

void ItemLayout::AddBullet(const ItemSO& upgrade) {
    addedBullets.push_back(&upgrade);
    addedBulletsImg.emplace_back(&AddIcon(upgrade, *bulletGroup));
    Fit(*bulletGroup, addedBulletsImg, bulletRoom);
}

void ItemLayout::RemoveBullet(const ItemSO& upgrade) {
    const auto found = std::ranges::find(addedBullets, &upgrade);
    if (found == addedBullets.end()) return;
    // Finds the icon by the index of the upgrade, so this has to happen before either list is
    // shortened. With several copies, the first one goes.
    const auto icon = addedBulletsImg.begin() + (found - addedBullets.begin());
    Destroy((*icon)->Object());
    addedBulletsImg.erase(icon);
    addedBullets.erase(found);
    Fit(*bulletGroup, addedBulletsImg, bulletRoom);
}

Image& ItemLayout::AddIcon(const ItemSO& item, SceneObject& strip) const {
    Image& icon = *Instantiate(*placeHolder, &strip).Get<Image>();
    icon.sprite = item.itemImage;
    icon.Object().SetActive(true);
    return icon;
}

// All icons of a strip share one scale. With cells of 100 by 100 in a room of 400 by 100, five
// icons don't fit at full size (4 places) but do at 0.75, where floor(400 / 75) gives 5 columns.
void ItemLayout::Fit(SceneObject& strip, const std::vector<Ref<Image>>& icons, Vec2 within) const {
    const Vec2 cell = placeHolder->Get<Box>()->size;
    const float scale = IconScale(icons.size(), cell, within);
    const int columns = static_cast<int>(within.x / (cell.x * scale));
    // Never more columns than icons, so a strip with few of them isn't laid out for empty places.
    strip.Get<Layout>()->columns = std::min(columns, static_cast<int>(icons.size()));
    for (const Ref<Image>& icon : icons) {
        icon->scale = scale;
        icon->Get<Box>()->size = cell * scale;
    }
}
