#include "interface/Dialogues/ClotsPrices.h"

#include "interface/unlocks/UnlockObjectsList.h"

std::optional<int> NextClotsPrice(bool weapons) {
    const UnlockObjectsList* shop =
        (weapons ? UnlockObjectsList::weaponInstance : UnlockObjectsList::instance).Get();
    if (!shop) return std::nullopt;
    return shop->NextPrice();
}
