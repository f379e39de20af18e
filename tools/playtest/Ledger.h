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
    std::vector<float> LevelSeconds() const { return Spans(levelStarts); }
    /// And in each wave, three to a level.
    std::vector<float> WaveSeconds() const { return Spans(waveStarts); }
    const std::vector<ShopVisit>& ShopVisits() const { return visits; }

private:
    std::vector<float> Spans(const std::vector<float>& starts) const;
    void WatchLevels();
    void WatchShop();

    Ref<WaveHandler> director;
    std::vector<float> levelStarts;  // seconds of the run
    std::vector<float> waveStarts;
    std::vector<ShopVisit> visits;
    bool isVisiting = false;  // the item shop has been open since it was written down
};
