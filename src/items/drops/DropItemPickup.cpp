/*
 * Runs the item pop-up and chooses the guns for weapon chests. Open rolls an item, slows the game
 * and its music, and shows the panel; PickUp or Recycle then settles the item and both end in
 * Close, which undoes this and uses up one collected chest. RollWeapon is separate and draws from
 * the gun lists, the saved unlocks and the mask's preferences.
 */
#include "items/drops/DropItemPickup.h"

#include "core/GameManager.h"
#include "core/Stats.h"
#include "core/run/DifficultyHandler.h"
#include "core/run/WaveHandler.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/SaveKeys.h"
#include "interface/endings/DeathScreen.h"
#include "items/displays/ItemLayout.h"
#include "items/shop/ItemSelection.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "weapons/gun/WeaponSO.h"

namespace {

constexpr float musicPitch = 0.4f;
constexpr float extraWeaponChance = 0.15f;
constexpr float preferredChance = 0.03f;
constexpr float preferredChancePerStep = 0.01f;

bool WasUnlocked(const WeaponSO* gun) {
    // The key is built from the gun's name, so renaming a gun detaches it from its saved unlock.
    return Preferences::GetInt(SaveKeys::Unlocked(gun->weaponName)) == 1;
}

bool IsAvailable(const WeaponSO* gun) {
    return !gun->mustBeUnlocked || WasUnlocked(gun);
}

}  // namespace

void DropItemPickup::Describe(Schema<DropItemPickup>& schema) {
    schema.Field("folder", &DropItemPickup::folder).Required();
    schema.Field("visualizer", &DropItemPickup::visualizer).Required();
    schema.Field("rarityImage", &DropItemPickup::rarityImage).Required();
    schema.Field("priceTag", &DropItemPickup::priceTag).Required();
    schema.Field("namet", &DropItemPickup::namet).Required();
    schema.Field("descr", &DropItemPickup::descr).Required();
    schema.Field("anim", &DropItemPickup::anim).Required();
    schema.Field("weapons", &DropItemPickup::weapons);
    schema.Field("extraWeapons", &DropItemPickup::extraWeapons);
    schema.Method("PickUp", &DropItemPickup::PickUp);
    schema.Method("Recycle", &DropItemPickup::Recycle);
    schema.Method("StopAnimation", &DropItemPickup::StopAnimation);
}

void DropItemPickup::OnCreate() {
    instance = this;
}

void DropItemPickup::Open() {
    GameManager::instance->musicPlayer->pitch = musicPitch;
    RollItem();
    anim->SetEnabled(true);
    folder->SetActive(true);
    opened = true;
    // At this scale one real second advances the game by a hundredth of a second.
    Time::SetScale(timeScale);
}

void DropItemPickup::RollItem() {
    chosenItem = Random::Pick(ItemSelection::instance->epicPull);
    // Kept apart from the item so that Recycle pays exactly what the tag shows.
    price = chosenItem->price;
    visualizer->sprite = chosenItem->itemImage;
    rarityImage->sprite = ItemSelection::instance->StarOf(chosenItem->rarity);
    namet->text = chosenItem->ShownName();
    descr->text = ItemSelection::DescriptionOf(*chosenItem);
    priceTag->Print("+{} <sprite name=gem>", price);
}

void DropItemPickup::StopAnimation() {
    anim->SetEnabled(false);
}

void DropItemPickup::PickUp() {
    // Once closed, a repeated press does nothing; otherwise one chest could give its item twice.
    // Recycle has the same guard for its gems.
    if (!opened) return;
    ItemSelection::instance->AddItemFunction(*chosenItem);
    DeathScreen::instance->items.push_back(chosenItem);
    ItemLayout::instance->AddItem(*chosenItem);
    Close();
}

void DropItemPickup::Recycle() {
    if (!opened) return;
    Stats::instance->gems += price;
    Close();
}

void DropItemPickup::Close() {
    --itemFound;
    // In the pile the music keeps its lowered pitch after the panel closes.
    if (!WaveHandler::instance->isInPile) GameManager::instance->musicPlayer->pitch = 1;
    StopAnimation();
    folder->SetActive(false);
    opened = false;
    Time::SetScale(1);
}

// Tries three sources in turn: unlocked extras at 15%, then the mask's preferred guns, then the
// general pool. An empty pool ends it before either special roll.
const WeaponSO* DropItemPickup::RollWeapon() {
    std::vector<const WeaponSO*> pool;
    // Guns marked isExtra are left out here and can enter the pool only through extraWeapons.
    std::ranges::copy_if(weapons, std::back_inserter(pool),
                         [](const WeaponSO* gun) { return !gun->isExtra && IsAvailable(gun); });
    std::ranges::copy_if(extraWeapons, std::back_inserter(pool), IsAvailable);
    if (pool.empty()) {
        Log::Warning("Nessuna arma disponibile per il roll!");
        return nullptr;
    }

    std::vector<const WeaponSO*> unlockedExtras;
    // Stricter than the pool's test: an extra that needs no unlocking is in the pool, but gets
    // this separate roll only if its unlock is saved.
    std::ranges::copy_if(extraWeapons, std::back_inserter(unlockedExtras), WasUnlocked);
    if (!unlockedExtras.empty() && Random::Value() <= extraWeaponChance) return Random::Pick(unlockedExtras);

    const WeaponSO* ordinary = Random::Pick(pool);
    // Rolled only when the extras' roll has failed, so an extra does not use up the run's
    // preferred gun.
    const WeaponSO* preferred = RollPreferredWeapon();
    return preferred ? preferred : ordinary;
}

/// Mostly null.
const WeaponSO* DropItemPickup::RollPreferredWeapon() {
    const auto& guns = Player::instance->character->preferredBuildWeapons;
    if (rolledPreferredWeapon || guns.empty()) return nullptr;
    const auto step = static_cast<float>(DifficultyHandler::instance->currentDifficulty);
    // The chance grows with difficulty: at step 3 it is 0.03 + 0.01 * 3, or 6%.
    if (Random::Value() > preferredChance + preferredChancePerStep * step) return nullptr;
    const WeaponSO* gun = Random::Pick(guns);
    // Set only if the picked gun is available. A locked pick yields null and leaves later chests
    // free to try again.
    rolledPreferredWeapon = IsAvailable(gun);
    return rolledPreferredWeapon ? gun : nullptr;
}
