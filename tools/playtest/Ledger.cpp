/*
 * Notes how a run unfolds, from repeated calls to Watch: when each level and wave was first seen,
 * in seconds of the run, and the player's gems beside the cheapest offer at a shop visit. A
 * different wave handler means a new run, and clears what was noted before.
 */
#include "playtest/Ledger.h"

#include <algorithm>
#include <limits>

#include "core/Stats.h"
#include "core/run/WaveHandler.h"
#include "interface/endings/DeathScreen.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"

namespace {

// Waves count from 0 up to and including the boss wave.
constexpr size_t wavesPerLevel = WaveHandler::bossWave + 1;

}  // namespace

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

std::vector<float> Ledger::Spans(const std::vector<float>& starts) const {
    std::vector<float> spent;
    for (size_t index = 0; index < starts.size(); ++index) {
        // The last span is still open and runs until now: starts at 0, 40 and 95 give 40, 55 and
        // 35 at second 130.
        const float end = index + 1 < starts.size() ? starts[index + 1] : RunSeconds();
        spent.push_back(end - starts[index]);
    }
    return spent;
}

void Ledger::WatchLevels() {
    if (!director->waveStarted) return;
    const auto reached = static_cast<size_t>(director->currentLevel) + 1;
    // Grows only at the first sight of a level. One that was passed unseen gets the same start as
    // the next, and so a span of 0.
    if (levelStarts.size() < reached) levelStarts.resize(reached, RunSeconds());
    // Waves are numbered across levels: if a level had five, wave 2 of level 1, both counted from
    // zero, would be the eighth.
    const size_t wavesReached = (reached - 1) * wavesPerLevel + director->currentWave + 1;
    if (waveStarts.size() < wavesReached) waveStarts.resize(wavesReached, RunSeconds());
}

/// Written down once the offers are priced and the bot may buy, and before it does.
void Ledger::WatchShop() {
    const ItemSelection* shop = ItemSelection::instance.Get();
    if (!shop || !shop->shopOpened) {
        isVisiting = false;
        return;
    }
    // The flag holds until the shop closes, so a visit is noted once, however often this runs.
    if (isVisiting || shop->currentShop != ItemSelection::CurrentShopType::PowerUp || !shop->TakesInput())
        return;
    isVisiting = true;
    int cheapest = std::numeric_limits<int>::max();
    for (const Ref<ItemSelectable>& slot : shop->itemSelectables) {
        if (slot->reference && !slot->sold) cheapest = std::min(cheapest, slot->price);
    }
    // The limit still standing means that nothing is for sale, and then no visit is noted.
    if (cheapest != std::numeric_limits<int>::max()) visits.push_back({Stats::instance->gems, cheapest});
}
