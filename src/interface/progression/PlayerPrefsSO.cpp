/*
 * Registers an upgrade's content fields with the schema and answers whether it is bought from the
 * preferences, so the record holds no bought state.
 */
#include "interface/progression/PlayerPrefsSO.h"

#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Sprite.h"

void PlayerPrefsSO::Describe(Schema<PlayerPrefsSO>& schema) {
    schema.Field("playerPrefName", &PlayerPrefsSO::playerPrefName);
    schema.Field("defaultValue", &PlayerPrefsSO::defaultValue);
    schema.Field("description", &PlayerPrefsSO::description);
    schema.Field("prefName", &PlayerPrefsSO::prefName);
    schema.Field("icon", &PlayerPrefsSO::icon);
    schema.Field("unlockableCost", &PlayerPrefsSO::unlockableCost);
    schema.Field("unlockableTier", &PlayerPrefsSO::unlockableTier);
    schema.Check([](const PlayerPrefsSO& upgrade, Problems& problems) {
        problems.Unless(upgrade.unlockableCost >= 0, "unlockableCost cannot be below 0");
    });
}

// Reads the preference on each call, so a purchase shows at once. 1 or more counts as bought, 0 or
// less does not.
bool PlayerPrefsSO::IsBought() const {
    return Preferences::GetInt(playerPrefName) > 0;
}
