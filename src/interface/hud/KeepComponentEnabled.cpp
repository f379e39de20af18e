/*
 * Switches both components back on every frame, so being switched off lasts no longer than until
 * the next OnFrame here; an empty reference is skipped.
 */
#include "interface/hud/KeepComponentEnabled.h"

#include "engine/content/Schema.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "items/shop/ItemSelection.h"

void KeepComponentEnabled::Describe(Schema<KeepComponentEnabled>& schema) {
    schema.Field("component", &KeepComponentEnabled::component).Required();
    schema.Field("itemSelection", &KeepComponentEnabled::itemSelection).Required();
}

void KeepComponentEnabled::OnFrame() {
    if (component) component->SetEnabled(true);
    if (itemSelection) itemSelection->SetEnabled(true);
}
