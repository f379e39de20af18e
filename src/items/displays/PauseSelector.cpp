#include "items/displays/PauseSelector.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/shop/ItemSelection.h"

void PauseSelector::Describe(Schema<PauseSelector>& schema) {
    schema.Field("IMG", &PauseSelector::IMG).Required();
    schema.Field("nameLabel", &PauseSelector::nameLabel).Required();
    schema.Field("descriptionLabel", &PauseSelector::descriptionLabel).Required();
    schema.Method("OpenDescription", &PauseSelector::OpenDescription);
}

void PauseSelector::OpenDescription() {
    nameLabel->text = myItem->itemName + extraName;
    descriptionLabel->text = ItemSelection::DescriptionOf(*myItem) + extraDescription;
}
