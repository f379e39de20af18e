/*
 * Shows what MutationHandler has dealt to this card and reports back when it is picked. The
 * handler writes mutation and weapon, then calls Show, so a change to either is not seen until
 * that call. A gun hides the upgrade in the picture, the name and the description alike.
 */
#include "items/upgrades/MutationSelector.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/shop/ItemSelection.h"
#include "items/upgrades/MutationHandler.h"
#include "weapons/gun/WeaponSO.h"

void MutationSelector::Describe(Schema<MutationSelector>& schema) {
    schema.Field("mutationImage", &MutationSelector::mutationImage).Required();
    schema.Field("caption", &MutationSelector::caption).Required();
    schema.Field("focusFrame", &MutationSelector::focusFrame).Required();
    schema.Field("focusTint", &MutationSelector::focusTint);
    schema.Method("SelectMe", &MutationSelector::SelectMe);
}

void MutationSelector::SelectMe() {
    MutationHandler::instance->SelectMutation(*this);
}

void MutationSelector::Show(bool isHovered) const {
    mutationImage->sprite = mutation ? mutation->itemImage : nullptr;
    if (weapon) mutationImage->sprite = weapon->weaponSprite;
    // A card with neither gun nor upgrade has no sprite, and its image is switched off.
    mutationImage->SetEnabled(mutationImage->sprite != nullptr);
    mutationImage->color = isHovered ? focusTint : Color::white;
    caption->text = Name();
    focusFrame->SetActive(isHovered);
}

std::string_view MutationSelector::Name() const {
    if (weapon) return weapon->weaponName;
    // The explicit view makes the whole conditional a string_view, with no temporary string for
    // the result to outlive.
    return mutation ? std::string_view(mutation->itemName) : "";
}

std::string MutationSelector::Description() const {
    if (!weapon && !mutation) return "";
    return fmt::format("<color=red>{}</color>\n{}", Name(),
                       weapon ? weapon->weaponDescription : ItemSelection::DescriptionOf(*mutation));
}
