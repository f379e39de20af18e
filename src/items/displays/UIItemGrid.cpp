/*
 * Lays out one cell per item in rows from left to right and top to bottom, scaled to fit the
 * panel. Being enabled triggers a full rebuild from the run's item list and the shop's parallel
 * lists of extra texts. GenerateUI clears the old cells first, so it can be called repeatedly.
 */
#include "items/displays/UIItemGrid.h"

#include "engine/content/Schema.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "items/displays/IconScale.h"
#include "items/displays/ItemLayout.h"
#include "items/displays/PauseSelector.h"
#include "items/shop/ItemSelection.h"

void UIItemGrid::Describe(Schema<UIItemGrid>& schema) {
    schema.Field("contentPanel", &UIItemGrid::contentPanel).Required();
    schema.Field("itemPrefab", &UIItemGrid::itemPrefab).Required();
    schema.Field("maxRowWidth", &UIItemGrid::maxRowWidth);
    schema.Field("maxHeight", &UIItemGrid::maxHeight);
    schema.Field("itemSpacing", &UIItemGrid::itemSpacing);
    schema.Field("rowHeight", &UIItemGrid::rowHeight);
}

void UIItemGrid::OnEnable() {
    const ItemSelection& shop = *ItemSelection::instance;
    GenerateUI(ItemLayout::instance->addedItems, shop.extraName, shop.extraDes);
}

void UIItemGrid::GenerateUI(std::span<const ItemSO* const> items, std::span<const std::string> extraNames,
                            std::span<const std::string> extraDescriptions) const {
    Clear();
    const float width = itemPrefab->Get<Box>()->size.x + itemSpacing;
    const float scale = IconScale(items.size(), {width, rowHeight}, {maxRowWidth, maxHeight});
    contentPanel->SetLocalScale({scale, scale});

    Vec2 place;
    // Indexes all three lists by the items' count, so the extra lists must be at least as long.
    for (size_t i = 0; i < items.size(); ++i) {
        // Positions are in the panel's unscaled units, so the limit is divided by the scale: 600
        // at 0.5 leaves room for 1200. With a width of 60 at scale 1, ten cells fill a row and the
        // eleventh goes to (0, -rowHeight).
        if (place.x + width > maxRowWidth / scale) place = {0, place.y - rowHeight};
        PauseSelector& cell = *Instantiate(*itemPrefab, contentPanel.Get()).Get<PauseSelector>();
        cell.myItem = items[i];
        cell.extraName = extraNames[i];
        cell.extraDescription = extraDescriptions[i];
        cell.IMG->sprite = items[i]->itemImage;
        cell.Object().SetActive(true);
        cell.Get<Box>()->SetOffset(place);
        place.x += width;
    }
}

void UIItemGrid::Clear() const {
    for (SceneObject* cell : contentPanel->Children()) {
        cell->SetActive(false);  // or it could take the focus in its last frame
        Destroy(*cell);
    }
}
