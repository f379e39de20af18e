/*
 * Runs one tile of the loadout lists. Enabling it works out from the saves whether its mask or gun
 * is unlocked and which marks it has earned, and each late frame copies that state into its
 * images. A press hands the whole tile to MaskSelector, by the call that fits its kind. The saves
 * are not read again while the tile stays enabled.
 */
#include "player/loadout/MaskUI.h"

#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/SaveKeys.h"
#include "player/PlayerSO.h"
#include "player/loadout/MaskSelector.h"
#include "weapons/gun/WeaponSO.h"

void MaskUI::Describe(Schema<MaskUI>& schema) {
    schema.Field("isMask", &MaskUI::isMask);
    schema.Field("isWeapon", &MaskUI::isWeapon);
    schema.Field("isRandom", &MaskUI::isRandom);
    schema.Field("mask", &MaskUI::mask);
    schema.Field("weapon", &MaskUI::weapon);
    schema.Field("maskImage", &MaskUI::maskImage).Required();
    schema.Field("outline", &MaskUI::outline).Required();
    schema.Field("selectedColor", &MaskUI::selectedColor);
    schema.Field("restingColor", &MaskUI::restingColor);
    schema.Field("killedKing_icon", &MaskUI::killedKing_icon);
    schema.Field("killedPlague_icon", &MaskUI::killedPlague_icon);
    schema.Field("price", &MaskUI::price);
    schema.Method("SelectMe", &MaskUI::SelectMe);
    schema.Check([](const MaskUI& tile, Problems& problems) {
        problems.Unless(tile.isMask != tile.isWeapon, "it must be either a mask's tile or a gun's");
        // A plain mask tile needs `mask` set and `weapon` null, a plain gun tile the reverse, and
        // a random tile needs both null. SavedName, Picture and IsEarned follow these pointers
        // without a null test because of this.
        problems.Unless(!!tile.mask == (tile.isMask && !tile.isRandom) &&
                            !!tile.weapon == (tile.isWeapon && !tile.isRandom),
                        "it must hold the one thing that its list offers, or nothing if it is random");
    });
}

void MaskUI::SelectMe() {
    if (isMask) {
        MaskSelector::instance->Select(*this);
    } else {
        MaskSelector::instance->SelectWeapon(*this);
    }
}

std::string_view MaskUI::SavedName() const {
    if (isRandom) return {};
    return isMask ? mask->maskName : weapon->weaponName;
}

const Sprite* MaskUI::Picture() const {
    if (isRandom) return maskImage->sprite;
    if (isMask) return unlocked ? mask->maskSelectionSprite : MaskSelector::instance->lockedMask;
    return unlocked ? weapon->weaponSprite : MaskSelector::instance->lockedWeapon;
}

bool MaskUI::IsForSale() const {
    // Mask tiles and the random tile hold no weapon, so the null test rules them out too.
    return !unlocked && weapon && weapon->mustBeUnlockedInPile;
}

void MaskUI::OnEnable() {
    unlocked = IsEarned();
    // Short-circuits before `mask->maskName` is read on gun and random tiles, where `mask` is
    // null.
    const bool hasMarks = mask && unlocked;
    killedKing = hasMarks && Preferences::GetInt(SaveKeys::KingKilled(mask->maskName)) == 1;
    killedPlague = hasMarks && Preferences::GetInt(SaveKeys::PlagueKilled(mask->maskName)) == 1;
    if (price && weapon) price->Print("{}", weapon->antigemsPileCost);
}

// The random tile must leave first, since it has no record to ask. A gun that has to be bought
// goes by its purchase count alone, and its `needsToUnlock` is not looked at.
bool MaskUI::IsEarned() const {
    if (isRandom) return true;
    if (isWeapon && weapon->mustBeUnlockedInPile)
        return Preferences::GetInt(SaveKeys::Bought(weapon->weaponName)) > 0;
    const UnlockableSO* requirement = isMask ? mask->needsToUnlock : weapon->needsToUnlock;
    return !requirement || requirement->IsUnlocked();
}

void MaskUI::OnLateFrame() {
    maskImage->sprite = Picture();
    outline->color = selected ? selectedColor : restingColor;
    if (killedKing_icon) killedKing_icon->SetEnabled(killedKing);
    if (killedPlague_icon) killedPlague_icon->SetEnabled(killedPlague);
    if (price) price->Object().Parent()->SetActive(IsForSale());
}
