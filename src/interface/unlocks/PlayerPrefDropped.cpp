/*
 * Lets a drop carry one unlockable entry to the player and unlocks it on pickup. The entry arrives
 * through Carry or is set in `unlockable`, and Reward hands it to the achievement handler.
 */
#include "interface/unlocks/PlayerPrefDropped.h"

#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/unlocks/AchievementHandler.h"
#include "core/unlocks/UnlockableSO.h"
#include "engine/content/Schema.h"
#include "engine/render/SpriteRenderer.h"

void PlayerPrefDropped::Describe(Schema<PlayerPrefDropped>& schema) {
    schema.Include<Pickup>();
    schema.Field("isBloodSample", &PlayerPrefDropped::isBloodSample);
}

void PlayerPrefDropped::OnObjectSpawn() {
    spriteRenderer->SetEnabled(true);
    Appear(0);
}

// Keeps only the address of the entry, which must outlive the drop. A sample without an icon keeps
// the sprite it had.
void PlayerPrefDropped::Carry(const UnlockableSO& entry) {
    unlockable = &entry;
    canPickUp = true;
    spriteRenderer->SetEnabled(true);
    if (isBloodSample && entry.icon) spriteRenderer->sprite = entry.icon;
}

void PlayerPrefDropped::OnFrame() {
    if (IsHeld()) return;
    FlyToPlayer();
    CollectIfClose();
}

void PlayerPrefDropped::Reward(Player&) {
    AchievementHandler::instance->CallAchievemetnUnlock(unlockable);
    PlaySfx(PlaySoundGlobal::instance->purchase);
}
