// How the shop chooses what to offer.

#include "core/Stats.h"
#include "core/route/MapHandler.h"
#include "engine/base/Random.h"
#include "engine/preferences/Preferences.h"
#include "interface/SaveKeys.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"

namespace {

using Items = std::vector<const ItemSO*>;
using Build = std::vector<ItemSO::BuildType>;
using Rarity = ItemSO::Rarity;

// Tests one roll against rising limits, epic first, because the rare limit includes the epic
// share. With a luck of 0.3 and no treasure, the limits are 0.15 and 0.4: 15% epic, 25% rare, 60%
// common.
Rarity RollRarity() {
    const bool isTreasure = MapHandler::IsOn(MapHandler::MapType::treasure);
    const float leastEpicChance = isTreasure ? 0.08f : 0.05f;
    const float leastRareChance = isTreasure ? 0.27f : 0.2f;  // or better
    const float luck = Stats::instance->luckMulti;
    const float roll = Random::Value();
    if (roll <= luck / 3 + leastEpicChance) return Rarity::Epic;
    return roll <= luck / 1.5f + leastRareChance ? Rarity::Rare : Rarity::Common;
}

Items OfRarity(Items items, Rarity rarity) {
    std::erase_if(items, [=](const ItemSO* item) { return item->rarity != rarity; });
    return items;
}

bool IsUnlocked(const ItemSO* item) {
    return !item->mustBeUnlocked || Preferences::GetInt(SaveKeys::Unlocked(item->itemName)) == 1;
}

bool RollFocus(const Build& build) {
    constexpr size_t broadBuild = 8;
    return Random::Value() <= (build.size() >= broadBuild ? 0.2f : 0.15f);
}

/// While a build is young, only an item's first family decides whether it belongs.
size_t FocusWeight(const ItemSO& item, const Build& build) {
    // Say an item has families A and B, in that order, and the build holds only B. Below seven
    // entries its weight is 0, from seven on it is 1. With only A in a young build it would be 2.
    constexpr size_t grownBuild = 7;
    const auto isInBuild = [&](ItemSO::BuildType type) { return std::ranges::count(build, type) > 0; };
    if (build.size() >= grownBuild) return std::ranges::count_if(item.buildType, isInBuild);
    return !item.buildType.empty() && isInBuild(item.buildType.front()) ? item.buildType.size() : 0;
}

/// Each item as many times as it suits the build.
Items Focused(const Items& items, const Build& build) {
    Items weighted;
    for (const ItemSO* item : items) weighted.insert(weighted.end(), FocusWeight(*item, build), item);
    return weighted;
}

const ItemSO* PickPreferring(const Items& preferred, const Items& others) {
    return Random::Pick(preferred.empty() ? others : preferred);
}

/// Takes out every tier of that upgrade.
void Withdraw(Items& stock, const ItemSO* offered) {
    std::erase_if(stock, [=](const ItemSO* upgrade) {
        // The null test matters: without it, offering an upgrade that has no tier1 would take out
        // every other one that has none.
        return upgrade == offered || (upgrade->tier1 && upgrade->tier1 == offered->tier1);
    });
}

}  // namespace

void ItemSelection::DrawItems() {
    Items stock = allItemsPull;
    std::ranges::copy_if(extraItems, std::back_inserter(stock), IsUnlocked);
    for (const Ref<ItemSelectable>& slot : itemSelectables) {
        if (slot->locked) continue;
        const Items candidates = OfRarity(stock, RollRarity());
        // An empty build, or one that suits no candidate, leaves favoured empty, and the pick
        // falls back to candidates.
        const Items favoured = RollFocus(currentBuildType) ? Focused(candidates, currentBuildType) : Items();
        // If nothing has the rolled rarity, the slot keeps its previous offer. Nothing leaves the
        // stock, so two slots may show the same item.
        if (!candidates.empty()) slot->reference = PickPreferring(favoured, candidates);
    }
}

void ItemSelection::DrawBullets() {
    Items stock = allBulletsPull;
    // Locked offers are withdrawn in a pass of their own, before any drawing, so that a slot on
    // the left can't draw a tier of an upgrade locked further right.
    for (const Ref<ItemSelectable>& slot : itemSelectables) {
        if (slot->locked && slot->reference) Withdraw(stock, slot->reference);
    }
    for (const Ref<ItemSelectable>& slot : itemSelectables) {
        if (slot->locked || stock.empty()) continue;
        // When the rolled rarity has run out, any remaining upgrade will do.
        slot->reference = PickPreferring(OfRarity(stock, RollRarity()), stock);
        Withdraw(stock, slot->reference);
    }
}
