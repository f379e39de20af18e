// Buying an offer, and what taking an item or an upgrade does to the run.

#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Stats.h"
#include "core/unlocks/AchievementHandler.h"
#include "engine/preferences/Preferences.h"
#include "interface/SaveKeys.h"
#include "interface/endings/DeathScreen.h"
#include "items/displays/ItemLayout.h"
#include "items/shop/ItemEffects.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"
#include "player/MaskNames.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "weapons/gun/Weapon.h"

namespace {

constexpr float infectionPerCurse = 0.03f;
constexpr size_t settledBuildSize = 8;  // from here on, items no longer add their families
constexpr int upgradesForAxolotl = 40;

// Pointing to a member rather than to a mask lets the table be constant: the AchievementHandler
// that holds the mask is only known at run time.
struct MaskUnlock {
    const UnlockableSO* AchievementHandler::*mask;
    bool (*isEarned)();
};

constexpr MaskUnlock maskUnlocks[] = {
    {&AchievementHandler::lizardMask, [] { return Stats::instance->regenFlat >= 1; }},
    {&AchievementHandler::foxMask, [] { return Stats::instance->luckMulti >= 0.33f; }},
    {&AchievementHandler::widowMask, [] { return GameManager::instance->droneCount >= 3; }},
    {&AchievementHandler::ostrich, [] { return Stats::instance->agilityMulti >= 1.7f; }},
};

void UnlockEarnedMasks() {
    AchievementHandler& unlocks = *AchievementHandler::instance;
    for (const auto& [mask, isEarned] : maskUnlocks) {
        if (isEarned()) unlocks.CallAchievemetnUnlock(unlocks.*mask);
    }
}

void BoostLowerTiers(const ItemSO& upgrade, bool add) {
    Weapon& gun = *Weapon::instance;
    if (upgrade.tier == "III" && upgrade.tier2) gun.ApplyBulletsBoost(*upgrade.tier2, add, false);
    if (upgrade.tier != "I" && upgrade.tier1) gun.ApplyBulletsBoost(*upgrade.tier1, add, false);
}

void CountUpgrade() {
    Preferences::Add(SaveKeys::pickedupMutations);
    // The count is kept in the preferences, so it spans runs. From the 40th upgrade on, each
    // further one makes the unlock call again.
    if (Preferences::GetInt(SaveKeys::pickedupMutations) < upgradesForAxolotl) return;
    AchievementHandler::instance->CallAchievemetnUnlock(AchievementHandler::instance->axolotl);
}

}  // namespace

void ItemSelection::AddItem() {
    // An offer that isn't ready is ignored in silence; one that is sold or too dear answers with
    // the deny sound.
    if (!TakesInput() || !currentSelected->IsReadyToSell()) return;
    ItemSelectable& offer = *currentSelected;
    if (offer.sold || !offer.IsAffordable()) return PlaySfx(PlaySoundGlobal::instance->deny);

    const ItemSO& item = *offer.reference;
    offer.Sell();
    if (item.isBullet) {
        ApplyBulletEffects(item);
        ItemLayout::instance->AddBullet(item);
    }
    DeathScreen::instance->items.push_back(&item);
    ItemLayout::instance->AddItem(item);
    buildPool.insert(buildPool.end(), item.buildPull.begin(), item.buildPull.end());
    AddItemFunction(item, &offer);
}

void ItemSelection::AddItemFunction(const ItemSO& myItem, ItemSelectable* offer) {
    PlaySfx(PlaySoundGlobal::instance->purchase);
    if (offer) offer->animatorStarter->SetActive(true);
    ApplyNamedEffect(myItem);
    if (offer && offer->curse) {
        Stats::instance->infection += infectionPerCurse;
        offer->curse->ApplyInfectionBonusAndMalus();
    }
    ApplyAdditiveFields(myItem);
    // This follows both effects, so that a threshold crossed by this very item counts at once.
    UnlockEarnedMasks();
    // The size is tested before the families go in, so the build can pass the limit once: seven
    // entries and an item with three families make ten, and then it stays at ten.
    if (currentBuildType.size() < settledBuildSize)
        currentBuildType.insert(currentBuildType.end(), myItem.buildType.begin(), myItem.buildType.end());
    // Both lists gain an entry on each call, even an empty one, so that they stay in step with the
    // items taken.
    extraName.push_back(offer ? offer->NameSuffix() : "");
    extraDes.push_back(offer ? offer->DescriptionSuffix() : "");
}

void ItemSelection::ApplyBulletEffects(const ItemSO& upgrade) {
    ApplyBulletWithPreviousTiers(upgrade);
    CountUpgrade();
    // For the axolotl the gun gets the upgrade a second time, but not its lower tiers or another
    // slot; doubles records this for the removal.
    if (Player::instance->character->maskName != MaskNames::axolotl) return;
    Weapon::instance->ApplyBulletsBoost(upgrade, true, true);
    doubles.push_back(&upgrade);
}

void ItemSelection::ApplyBulletWithPreviousTiers(const ItemSO& upgrade) {
    BoostLowerTiers(upgrade, true);
    ++Weapon::instance->occupiedSlots;
    Weapon::instance->ApplyBulletsBoost(upgrade, true, true);
}

// Undoes one copy per call. After the axolotl has taken a tier III upgrade once, the first call
// finds it in doubles and takes off just one boost; the second takes off the other, the lower
// tiers and the slot.
void ItemSelection::RemoveBulletAndPreviousTiers(const ItemSO& upgrade) {
    Weapon::instance->ApplyBulletsBoost(upgrade, false, true);
    if (const auto copy = std::ranges::find(doubles, &upgrade); copy != doubles.end()) {
        doubles.erase(copy);
    } else {
        BoostLowerTiers(upgrade, false);
        --Weapon::instance->occupiedSlots;
    }
}
