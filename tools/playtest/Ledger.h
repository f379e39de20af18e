#pragma once

#include <vector>

#include "engine/base/Ref.h"

class WaveHandler;

/// What the run under way has spent its time and its gems on, which is what its balance is judged by.
class Ledger {
public:
    /// What the bot found on opening the item shop: a visit is lean when it cannot pay for even one offer.
    struct ShopVisit {
        int gems = 0;
        int cheapest = 0;
    };

    /// Once a frame. A new load of the game scene starts the ledger afresh, so it holds the latest run alone.
    void Watch();

    float RunSeconds() const;
    /// How long the run spent in each level it reached, the one it ended in included.
    std::vector<float> LevelSeconds() const;
    const std::vector<ShopVisit>& ShopVisits() const { return visits; }

private:
    void WatchLevels();
    void WatchShop();

    Ref<WaveHandler> director;
    std::vector<float> levelStarts;  // seconds of the run
    std::vector<ShopVisit> visits;
    bool isVisiting = false;  // the item shop has been open since it was written down
};
