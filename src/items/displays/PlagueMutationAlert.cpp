/*
 * Raises a banner by enabling its animator and takes it down by disabling it; HideAlert is
 * private, but the schema exposes it by name.
 */
#include "items/displays/PlagueMutationAlert.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"

void PlagueMutationAlert::Describe(Schema<PlagueMutationAlert>& schema) {
    schema.Field("isSample", &PlagueMutationAlert::isSample);
    schema.Field("anim", &PlagueMutationAlert::anim).Required();
    schema.Method("HideAlert", &PlagueMutationAlert::HideAlert);
}

void PlagueMutationAlert::ShowAlert() {
    anim->SetEnabled(true);
}

void PlagueMutationAlert::HideAlert() {
    anim->SetEnabled(false);
}
