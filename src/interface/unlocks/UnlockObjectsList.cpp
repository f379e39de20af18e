/*
 * Sells the entries of a list one by one, in list order, for a price that rises with each one
 * unlocked. TryUnlock picks the first locked entry, checks the balance, takes the price, and
 * leaves the saving to Sell and the effects to ShowSale. What is unlocked lives in the preferences
 * alone, so the count, the price and the next offer are worked out afresh from there at each call.
 */
#include "interface/unlocks/UnlockObjectsList.h"

#include "core/Spawn.h"
#include "core/Stats.h"
#include "core/unlocks/AchievementHandler.h"
#include "core/unlocks/UnlockableSO.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "interface/Dialogues/DialogueData.h"
#include "interface/Dialogues/DialogueTrigger.h"
#include "interface/SaveKeys.h"
#include "items/ItemSO.h"
#include "weapons/gun/WeaponSO.h"

namespace {

constexpr std::string_view idleClip = "prisoneer_idle";
constexpr std::string_view saleClip = "prisoneer_puke";
constexpr std::string_view saleText = "You will find it in your runs.";

/// The key that holds an entry's unlock: items and guns have one of their own, which runs read.
std::string KeyOf(const UnlockableSO& entry) {
    if (const auto* item = dynamic_cast<const ItemSO*>(&entry)) return SaveKeys::Unlocked(item->itemName);
    if (const auto* gun = dynamic_cast<const WeaponSO*>(&entry)) return SaveKeys::Unlocked(gun->weaponName);
    return entry.playerPrefUnlocked;
}

/// Items and guns are announced at once; anything else waits its turn like any other unlock.
void Announce(const UnlockableSO& entry) {
    AchievementHandler& toast = *AchievementHandler::instance;
    if (const auto* item = dynamic_cast<const ItemSO*>(&entry))
        return toast.CallAchievemetnCustom(item->itemImage, item->ShownName() + " UNLOCKED!", saleText);
    if (const auto* gun = dynamic_cast<const WeaponSO*>(&entry))
        return toast.CallAchievemetnCustom(gun->weaponSprite, gun->weaponName + " UNLOCKED!", saleText);
    toast.CallAchievemetnUnlock(&entry);
}

}  // namespace

void UnlockObjectsList::Describe(Schema<UnlockObjectsList>& schema) {
    schema.Field("isWeapon", &UnlockObjectsList::isWeapon);
    schema.Field("unlockables", &UnlockObjectsList::unlockables);
    schema.Field("antigemsInitialCost", &UnlockObjectsList::antigemsInitialCost);
    schema.Field("antigemsAddCost", &UnlockObjectsList::antigemsAddCost);
    schema.Field("particleFXUnlock", &UnlockObjectsList::particleFXUnlock).Required();
    schema.Field("noGems", &UnlockObjectsList::noGems).Required();
    schema.Field("allUnlockedDialogue", &UnlockObjectsList::allUnlockedDialogue).Required();
    schema.Field("dialogue", &UnlockObjectsList::dialogue).Required();
    schema.Field("audioClip", &UnlockObjectsList::audioClip).Required();
    schema.Field("anim", &UnlockObjectsList::anim).Required();
    schema.Method("resetAnim", &UnlockObjectsList::resetAnim);
}

// Items and guns are sold by two objects of this class, so each takes the static that fits its
// `isWeapon`.
void UnlockObjectsList::OnCreate() {
    (isWeapon ? weaponInstance : instance) = this;
}

bool UnlockObjectsList::IsUnlocked(const UnlockableSO& entry) {
    // Only exactly 1 counts as unlocked, which is the value Sell writes.
    return Preferences::GetInt(KeyOf(entry)) == 1;
}

int UnlockObjectsList::GetUnlockedCount() const {
    return static_cast<int>(
        std::ranges::count_if(unlockables, [](const auto* entry) { return IsUnlocked(*entry); }));
}

// With the default costs and three entries unlocked, the next one costs 20 + 10 * 3 = 50. Entries
// of the list unlocked by other means raise the price too, as the count comes from the saved keys.
int UnlockObjectsList::NextPrice() const {
    return antigemsInitialCost + antigemsAddCost * GetUnlockedCount();
}

// Null once the whole list is unlocked. An entry unlocked out of turn is passed over.
const UnlockableSO* UnlockObjectsList::NextOffer() const {
    const auto offer =
        std::ranges::find_if(unlockables, [](const auto* entry) { return !IsUnlocked(*entry); });
    return offer == unlockables.end() ? nullptr : *offer;
}

void UnlockObjectsList::TryUnlock() {
    Log::Info("Provo a sbloccare");
    const UnlockableSO* offer = NextOffer();
    if (!offer) {
        dialogue->ForceCall(allUnlockedDialogue);
        Log::Info("Tutti gli oggetti sono già sbloccati");
        return;
    }
    const int price = NextPrice();
    // A reference, so that the subtraction below changes the run's own count.
    int& balance = Stats::instance->antiGems;
    if (balance < price) {
        dialogue->ForceCall(noGems);
        Log::Info("Antigems insufficienti");
        return;
    }
    // Must come before Sell, which writes the balance to the preferences as it stands. A balance
    // equal to the price is enough and ends at 0.
    balance -= price;
    Sell(*offer);
    ShowSale();
}

void UnlockObjectsList::Sell(const UnlockableSO& entry) {
    Log::Info("Sbloccato: {}", entry.achievementName);
    Announce(entry);
    // The unlock and the reduced balance are set together and saved by one call, so the saved game
    // holds the purchase along with its payment.
    Preferences::SetInt(KeyOf(entry), 1);
    Preferences::SetInt(SaveKeys::antiGems, Stats::instance->antiGems);
    Preferences::Save();
}

void UnlockObjectsList::ShowSale() {
    particleFXUnlock->SetActive(true);
    // Only the gun seller has a clip for the sale; resetAnim brings him back to the idle one.
    if (isWeapon) anim->Play(saleClip);
    PlaySfx(audioClip);
}

void UnlockObjectsList::resetAnim() {
    anim->Play(idleClip);
}
