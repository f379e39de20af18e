/*
 * Holds one slot of the replace menu with its upgrade, and carries out merging and selling for it.
 * Fill sets the tile up once, and it is not updated afterwards. Merge and Sell therefore change
 * the gun first and then have ReplaceMenu rebuild the whole row, this tile included.
 */
#include "items/upgrades/ReplaceSelector.h"

#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Stats.h"
#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/ItemSO.h"
#include "items/upgrades/ReplaceMenu.h"

void ReplaceSelector::Describe(Schema<ReplaceSelector>& schema) {
    schema.Field("currentBullet", &ReplaceSelector::currentBullet).Required();
    schema.Field("tierText", &ReplaceSelector::tierText).Required();
    schema.Field("selectedArrow", &ReplaceSelector::selectedArrow).Required();
    schema.Field("sellButton", &ReplaceSelector::sellButton).Required();
    schema.Field("sellTag", &ReplaceSelector::sellTag).Required();
    schema.Field("mergeButton", &ReplaceSelector::mergeButton).Required();
    schema.Method("SelectMe", &ReplaceSelector::SelectMe);
    schema.Method("Merge", &ReplaceSelector::Merge);
    schema.Method("Sell", &ReplaceSelector::Sell);
}

void ReplaceSelector::Fill(int slot, const ItemSO* upgrade) {
    replaceSlot = slot;
    bullet = upgrade;
    sellButton->SetActive(bullet != nullptr);
    // Depends on the other upgrades on the gun, so it holds only until the gun changes.
    mergeButton->SetActive(ReplaceMenu::CanMerge(bullet));
    // An empty slot has no picture, tier or price to read.
    if (!bullet) return;
    currentBullet->sprite = bullet->itemImage;
    tierText->text = bullet->tier1 ? bullet->tier : "";
    sellTag->Print("SELL {}", SellPrice());
}

int ReplaceSelector::SellPrice() const {
    constexpr std::pair<std::string_view, int> dearerTiers[] = {{"III", 18}, {"II", 12}};
    constexpr int leastPrice = 8;
    for (const auto& [tier, price] : dearerTiers) {
        // The whole text must match, so "II" is not taken for "III". Any other tier sells for 8.
        if (bullet->tier == tier) return price;
    }
    return leastPrice;
}

void ReplaceSelector::SelectMe() {
    PlaySfx(PlaySoundGlobal::instance->select);
    ReplaceMenu::instance->Select(*this);
}

void ReplaceSelector::Merge() {
    if (!ReplaceMenu::CanMerge(bullet)) return;
    // Once for each of the two copies that go into the next tier; CanMerge has made sure that both
    // are there.
    ReplaceMenu::TakeOff(*bullet);
    ReplaceMenu::TakeOff(*bullet);
    ReplaceMenu::PutOn(*bullet->nextTier);
    PlaySfx(PlaySoundGlobal::instance->bulletMutation);
    // Comes last, because it destroys this tile. The next tier is read before the call begins, and
    // its new tile ends up selected.
    ReplaceMenu::instance->Reopen(bullet->nextTier);
}

void ReplaceSelector::Sell() {
    if (!bullet) return;
    ReplaceMenu::TakeOff(*bullet);
    // bullet still points at the item after it has left the gun, so the price can be read here.
    Stats::instance->gems += SellPrice();
    PlaySfx(PlaySoundGlobal::instance->purchase);
    ReplaceMenu::instance->Reopen();
}
