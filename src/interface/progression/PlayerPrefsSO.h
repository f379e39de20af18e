#pragma once

#include "engine/content/Asset.h"

struct Sprite;
template <class T>
class Schema;

/// One permanent upgrade of THE PILE: a preference key that the game's rules test, bought once with corpses.
struct PlayerPrefsSO : Record {
    std::string playerPrefName = "default";  // the key that its readers test
    int defaultValue = 0;                    // written when the key is absent
    std::string description;
    std::string prefName;  // shown as its name
    const Sprite* icon = nullptr;
    int unlockableCost = 0;  // corpses
    std::string unlockableTier = "I";

    static void Describe(Schema<PlayerPrefsSO>& schema);

    bool IsBought() const;
};
