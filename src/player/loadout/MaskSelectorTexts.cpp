/*
 * Fills the description panel for the tile that was chosen. Masks and locked guns use the plain
 * description, while an unlocked gun gets two columns, its figures and its notes. Since all of
 * them share the same labels, each method also empties those it doesn't fill.
 */
#include <cctype>

#include "engine/ui/Label.h"
#include "player/PlayerSO.h"
#include "player/loadout/MaskSelector.h"
#include "player/loadout/MaskUI.h"
#include "weapons/gun/WeaponSO.h"

namespace {

std::string StatBlock(const WeaponSO& gun) {
    // A firerate of 0 or an empty damage list shows as N/A, which also avoids reading the front of
    // an empty list. Of several damages only the first is shown. A critChance of 0.25 reads 25%,
    // and an ammoSlot of 5 reads 6 SHOTS.
    const std::pair<const char*, std::string> rows[] = {
        {"FIRERATE", gun.firerate > 0 ? fmt::format("{:.2f}", gun.firerate) : "N/A"},
        {"DAMAGE", gun.damages.empty() ? "N/A" : fmt::format("{:.1f}", gun.damages.front())},
        {"RANGE", fmt::format("{:.1f}M", gun.radius)},
        {"CRITICAL CHANCE", fmt::format("{:.0f}%", gun.critChance * 100)},
        {"RECHARGE TIME", fmt::format("{:.2f}S", gun.rechargeTime)},
        {"AMMO CAPACITY", fmt::format("{} SHOTS", gun.ammoSlot + 1)},
        {"SPREAD", fmt::format("{:.0f}", gun.aimSpread)},
        {"LIFETIME", fmt::format("{:.1f}S", gun.lifeTime)},
    };
    std::string block;
    for (const auto& [label, value] : rows)
        block += fmt::format("{}<color=red>{}:</color> {}", block.empty() ? "" : "\n", label, value);
    return block;
}

/// Markup is left as it is, since it only works in small letters.
std::string InCapitals(std::string text) {
    bool isInTag = false;
    for (char& letter : text) {
        // Both brackets set the state, so in "<color=red>hot</color>" only "hot" becomes "HOT".
        if (letter == '<' || letter == '>') isInTag = letter == '<';
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char can hold.
        if (!isInTag) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    return text;
}

}  // namespace

void MaskSelector::DescribeMask(const MaskUI& tile) const {
    const PlayerSO& mask = *tile.mask;
    tname->text = mask.maskFullName;
    // Clears the columns that a gun may have left.
    statBlock->text = statNotes->text = "";
    if (tile.unlocked) {
        description->Print("{}\n\n{} ({}s)", mask.maskDescr, mask.ability->description,
                           mask.ability->abilityCooldown);
    } else {
        // A locked mask must have needsToUnlock set, as it is read here unchecked.
        description->Print("You still need to unlock this mask.\n\n<color=red>Requires: </color>{}",
                           mask.needsToUnlock->unlockableRequirement);
    }
}

void MaskSelector::DescribeWeapon(const MaskUI& tile) const {
    const WeaponSO& gun = *tile.weapon;
    // All three are emptied first, because each branch below fills only its own.
    description->text = statBlock->text = statNotes->text = "";
    unlockButton->SetActive(tile.IsForSale());
    if (tile.unlocked) {
        tname->Print("MODEL: {}", gun.weaponName);
        statBlock->text = StatBlock(gun);
        statNotes->text = InCapitals(gun.weaponDescription);
    } else {
        tname->text = gun.weaponName;
        description->Print("{}\nYou still need to unlock this Vantrel.", gun.weaponDescription);
        // The button and the question take the same price, so both follow the gun now highlighted.
        unlockButtonText->Print("{}", gun.antigemsPileCost);
        unlockQuestion->Print("Unlock <color=red>{}</color> for {} clots?", gun.weaponName,
                              gun.antigemsPileCost);
    }
}
