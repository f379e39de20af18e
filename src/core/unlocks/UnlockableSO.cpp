/*
 * Describes the fields of an unlockable record and reads from the preferences whether it has been
 * earned.
 */
#include "core/unlocks/UnlockableSO.h"

#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Sprite.h"

void UnlockableSO::Describe(Schema<UnlockableSO>& schema) {
    schema.Field("achievementName", &UnlockableSO::achievementName);
    schema.Field("smallDescription", &UnlockableSO::smallDescription);
    schema.Field("playerPrefUnlocked", &UnlockableSO::playerPrefUnlocked);
    schema.Field("unlockableRequirement", &UnlockableSO::unlockableRequirement);
    schema.Field("icon", &UnlockableSO::icon);
}

bool UnlockableSO::IsUnlocked() const {
    // Any positive value counts as earned; `AchievementHandler` writes 1 under this same key.
    return Preferences::GetInt(playerPrefUnlocked) > 0;
}
