/*
 * Copies customText into the label late in every frame, so changing the string is enough, and
 * gives the object back to the pool on Return.
 */
#include "interface/hud/CustomTextPickup.h"

#include "core/Spawn.h"
#include "engine/content/Schema.h"
#include "engine/ui/Label.h"

void CustomTextPickup::Describe(Schema<CustomTextPickup>& schema) {
    schema.Field("text", &CustomTextPickup::text).Required();
    schema.Method("Return", &CustomTextPickup::Return);
}

void CustomTextPickup::Return() {
    ReturnToPool(Object());
}

void CustomTextPickup::OnLateFrame() {
    text->text = customText;
}
