#pragma once

#include "engine/content/Asset.h"

struct Sprite;
template <class T>
class Schema;

/// Something that is earned once and kept: a mask, a gun, an item, a log or a feat.
struct UnlockableSO : Record {
    std::string achievementName = "HAI SBLOCCATO QUALCOSA!";
    std::string smallDescription = "es. requisito di sblocco";
    std::string playerPrefUnlocked = "es. ravenMask";  // the preference that holds its flag
    std::string unlockableRequirement = "es. Uccidi Lamento";
    const Sprite* icon = nullptr;

    static void Describe(Schema<UnlockableSO>& schema);

    bool IsUnlocked() const;
};
