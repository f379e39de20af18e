#pragma once

#include <vector>

#include "engine/content/Asset.h"

class Template;
template <class T>
class Schema;

/// A place within a level: its name, and the maps that it may turn out to be.
struct StageSO final : Record {
    std::string stageName = "DRIED BEACH";
    std::string underName = "DESOLATE CLIFF";
    std::vector<const Template*> stages;   // the maps
    std::vector<const StageSO*> nextWave;  // one of them follows each wave, on the same map

    // Notes for whoever composes levels; no rule reads them.
    std::vector<const Template*> possibleMinibosses;
    std::vector<const Template*> possibleBosses;
    int maxMinibosses = 1;
    std::vector<const StageSO*> nextStage;

    static void Describe(Schema<StageSO>& schema);
};
