/*
 * Decides a customer's next single press from the shop's present state, with no plan kept between
 * calls. The best affordable offer is chosen afresh each time, and the press moves the selection
 * towards it or buys it. With nothing to buy, the choice is between a reroll and leaving.
 */
#include "playtest/bot/Shopping.h"

#include "core/Stats.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"
#include "items/shop/ShopButtons.h"

namespace {

constexpr int mostRerolls = 2;

/// Price stands in for power, and a curse is a risk that only breaks ties.
auto Appeal(const ItemSelectable& offer) {
    // Tuples compare from the left: price matters between equal rarities, and the curse between
    // equal prices.
    return std::tuple(offer.reference->rarity, offer.reference->price, !offer.curse);
}

/// Only when what is left would still buy the cheapest of offers like these.
bool IsRerollWorthIt(const ItemSelection& shop) {
    const RerollHandler& reroll = *RerollHandler::instance;
    if (shop.currentShop == ItemSelection::CurrentShopType::Bullet || reroll.rerollCount >= mostRerolls)
        return false;
    // With 30 gems and a reroll at 10, some slot must cost 20 or less.
    const int left = Stats::instance->gems - reroll.FinalValue();
    return std::ranges::any_of(shop.itemSelectables, [=](const auto& slot) { return slot->price <= left; });
}

}  // namespace

const ItemSelectable* BestOffer(const ItemSelection& shop) {
    const ItemSelectable* best = nullptr;
    for (const Ref<ItemSelectable>& slot : shop.itemSelectables) {
        // The reference is tested first because Appeal reads through it.
        if (!slot->reference || slot->sold || !slot->IsAffordable()) continue;
        if (!best || Appeal(*slot) > Appeal(*best)) best = slot.Get();
    }
    return best;
}

GameAction NextPressInShop(const ItemSelection& shop) {
    const ItemSelectable* wanted = BestOffer(shop);
    if (!wanted) return IsRerollWorthIt(shop) ? GameAction::Interact : GameAction::Reload;
    const int count = static_cast<int>(shop.itemSelectables.size());
    // The slots form a ring, and adding count keeps the remainder from going negative. Of 4 slots,
    // from 3 to 0 is (0 - 3 + 4) % 4 = 1 step right; from 0 to 3 is 3 steps, more than half, so it
    // goes left.
    const int stepsRight = (wanted->shopNumb - shop.currentSelected->shopNumb + count) % count;
    if (stepsRight == 0) return GameAction::Jump;
    return stepsRight <= count / 2 ? GameAction::MoveRight : GameAction::MoveLeft;
}
