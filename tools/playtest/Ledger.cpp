#include "playtest/Ledger.h"

#include <algorithm>
#include <limits>

#include "core/Stats.h"
#include "core/run/WaveHandler.h"
#include "interface/endings/DeathScreen.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"

void Ledger::Watch() {
    if (!WaveHandler::instance || !DeathScreen::instance) return;
    if (director != WaveHandler::instance) {
        *this = Ledger();
        director = WaveHandler::instance;
    }
    WatchLevels();
    WatchShop();
}

float Ledger::RunSeconds() const {
    return DeathScreen::instance ? DeathScreen::instance->aliveTimer : 0;
}

std::vector<float> Ledger::LevelSeconds() const {
    std::vector<float> spent;
    for (size_t level = 0; level < levelStarts.size(); ++level) {
        const float end = level + 1 < levelStarts.size() ? levelStarts[level + 1] : RunSeconds();
        spent.push_back(end - levelStarts[level]);
    }
    return spent;
}

void Ledger::WatchLevels() {
    if (!director->waveStarted) return;
    const auto reached = static_cast<size_t>(director->currentLevel) + 1;
    if (levelStarts.size() < reached) levelStarts.resize(reached, RunSeconds());
}

/// Written down once the offers are priced and the bot may buy, and before it does.
void Ledger::WatchShop() {
    const ItemSelection* shop = ItemSelection::instance.Get();
    if (!shop || !shop->shopOpened) {
        isVisiting = false;
        return;
    }
    if (isVisiting || shop->currentShop != ItemSelection::CurrentShopType::PowerUp || !shop->TakesInput())
        return;
    isVisiting = true;
    int cheapest = std::numeric_limits<int>::max();
    for (const Ref<ItemSelectable>& slot : shop->itemSelectables) {
        if (slot->reference && !slot->sold) cheapest = std::min(cheapest, slot->price);
    }
    if (cheapest != std::numeric_limits<int>::max()) visits.push_back({Stats::instance->gems, cheapest});
}
