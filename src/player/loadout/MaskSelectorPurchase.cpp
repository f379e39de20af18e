/*
 * Handles buying the gun highlighted last, from the question through payment to the notice. A
 * purchase ends in a short guard, during which openedPopup stays set and the screen ignores other
 * input.
 */
#include "core/Spawn.h"
#include "core/Stats.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/Label.h"
#include "interface/SaveKeys.h"
#include "player/loadout/MaskSelector.h"
#include "player/loadout/MaskUI.h"
#include "weapons/gun/WeaponSO.h"

namespace {

constexpr float guardSeconds = 0.5f;
constexpr float notificationSeconds = 3;

}  // namespace

void MaskSelector::OpenUnlockPopup(int open) {
    // A guard still running would otherwise clear openedPopup while the new pop-up is open.
    guard.Stop();
    openedPopup = open > 0;
    if (lastHighlighted) unlockWeaponPopup->SetActive(openedPopup);
}

void MaskSelector::UnlockCurrentWeapon() {
    if (!lastHighlighted || !lastHighlighted->IsForSale()) return;
    const WeaponSO& gun = *lastHighlighted->weapon;
    int& balance = Stats::instance->antiGems;
    // The pop-up stays open when the balance falls short; a balance equal to the price is enough.
    if (balance < gun.antigemsPileCost) {
        PlaySfx(denySound);
        return ShowNotify("NOT ENOUGH CLOTS!");
    }
    PlaySfx(purchaseSound);
    ShowNotify("vantrel unlocked!");
    lastHighlighted->unlocked = true;
    balance -= gun.antigemsPileCost;
    Preferences::SetInt(SaveKeys::Bought(gun.weaponName), 1);
    Preferences::SetInt(SaveKeys::antiGems, balance);
    OpenUnlockPopup(0);
    // Must follow OpenUnlockPopup, which stops the guard and clears the flag that this sets.
    WaitInput();
    // SelectWeapon would refuse while the guard is up. The gun is unlocked by now, so this equips
    // it, and the save it makes also writes out the purchase.
    ForceSelect(*lastHighlighted);
}

void MaskSelector::WaitInput() {
    openedPopup = true;
    guard.Stop();
    guard = CallAfter(guardSeconds, &MaskSelector::EndGuard);
}

void MaskSelector::ShowNotify(std::string_view text) {
    unlockNotifyText->text = text;
    unlockNotify->SetActive(true);
    // A new notice gets its full three seconds instead of being hidden by the timer of the one
    // before.
    notification.Stop();
    notification = CallAfter(notificationSeconds, &MaskSelector::HideNotify);
}
