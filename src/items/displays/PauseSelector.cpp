/*
 * Shows the icon and explains the contents of one menu slot, which may hold an item, a gun or a
 * mask. A frame update copies the gun's or mask's sprite to the image, while an item's icon is set
 * by whoever fills the cell. OpenDescription builds a name and a text and writes them to labels
 * that other cells write to as well, so the last one opened is what shows.
 */
#include "items/displays/PauseSelector.h"

#include <fmt/core.h>

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/shop/ItemSelection.h"
#include "player/PlayerSO.h"
#include "weapons/gun/WeaponSO.h"

namespace {

struct Description {
    std::string name;
    std::string text;
};

// The format arrives at run time, hence fmt::runtime; a malformed one throws here instead of
// failing to compile.
std::string OrNotApplicable(bool applies, float value, const char* format) {
    return applies ? fmt::format(fmt::runtime(format), value) : "N/A";
}

std::string MaskText(const PlayerSO& mask) {
    if (!mask.ability) return mask.maskDescr;
    return fmt::format("{}\n{} ({}s)", mask.maskDescr, mask.ability->description,
                       mask.ability->abilityCooldown);
}

}  // namespace

void PauseSelector::Describe(Schema<PauseSelector>& schema) {
    schema.Field("myWeapon", &PauseSelector::myWeapon);
    schema.Field("myChar", &PauseSelector::myChar);
    schema.Field("IMG", &PauseSelector::IMG).Required();
    schema.Field("nameLabel", &PauseSelector::nameLabel).Required();
    schema.Field("descriptionLabel", &PauseSelector::descriptionLabel).Required();
    schema.Field("descriptionFolder", &PauseSelector::descriptionFolder);
    schema.Method("OpenDescription", &PauseSelector::OpenDescription);
    schema.Method("CloseDescription", &PauseSelector::CloseDescription);
}

void PauseSelector::OnFrame() {
    if (myWeapon) IMG->sprite = myWeapon->weaponSprite;
    // Comes second so that a mask's sprite wins over a gun's, the same precedence as in
    // OpenDescription.
    if (myChar) IMG->sprite = myChar->maskSelectionSprite;
}

std::string PauseSelector::StatBlock(const WeaponSO& gun) {
    std::string block;
    const auto line = [&](const char* label, const std::string& value) {
        fmt::format_to(std::back_inserter(block), "<color=red>{}:</color> {}\n", label, value);
    };
    line("FIRERATE", OrNotApplicable(gun.firerate > 0, gun.firerate, "{:.2f}"));
    // Arguments are evaluated before the call, so the inner check is what keeps damages[0] from
    // being read on an empty list. Only the first damage is listed.
    line("DAMAGE", OrNotApplicable(!gun.damages.empty(), gun.damages.empty() ? 0 : gun.damages[0], "{:.1f}"));
    line("RANGE", fmt::format("{:.1f}M", gun.radius));
    line("CRITICAL CHANCE", fmt::format("{:.0f}%", gun.critChance * 100));
    line("RECHARGE TIME", fmt::format("{:.2f}S", gun.rechargeTime));
    // An ammoSlot of 5 reads as "6 SHOTS".
    line("AMMO CAPACITY", fmt::format("{} SHOTS", gun.ammoSlot + 1));
    line("SPREAD", fmt::format("{:.0f}", gun.aimSpread));
    line("LIFETIME", fmt::format("{:.1f}S", gun.lifeTime));
    return block;
}

void PauseSelector::OpenDescription() {
    // Stays empty when nothing is set, which blanks both labels.
    Description shown;
    if (myItem)
        shown = {myItem->ShownName() + extraName, ItemSelection::DescriptionOf(*myItem) + extraDescription};
    if (myWeapon) shown = {myWeapon->weaponName, myWeapon->weaponDescription + "\n\n" + StatBlock(*myWeapon)};
    if (myChar) shown = {myChar->maskFullName, MaskText(*myChar)};
    // Item texts skip this step and are shown as DescriptionOf returned them, plus the extra.
    if (myWeapon || myChar) shown.text = ItemSelection::IconTextTranslator(std::move(shown.text));
    nameLabel->text = std::move(shown.name);
    descriptionLabel->text = std::move(shown.text);
    if (descriptionFolder) descriptionFolder->SetActive(true);
}

void PauseSelector::CloseDescription() {
    if (descriptionFolder) descriptionFolder->SetActive(false);
}
