/*
 * Compares a saved integer with a limit, once on creation and again whenever Check is called, and
 * switches an object on or off to match. With the default limit of 1, a saved 0 shows the object
 * and a saved 1 hides it.
 */
#include "interface/unlocks/PlayerPrefsActivator.h"

#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"

void PlayerPrefsActivator::Describe(Schema<PlayerPrefsActivator>& schema) {
    schema.Field("pref", &PlayerPrefsActivator::pref).Required();
    schema.Field("valueToDeactivate", &PlayerPrefsActivator::valueToDeactivate);
    schema.Field("objectToDeactivate", &PlayerPrefsActivator::objectToDeactivate).Required();
    schema.Method("Check", &PlayerPrefsActivator::Check);
}

void PlayerPrefsActivator::Check() {
    if (objectToDeactivate) objectToDeactivate->SetActive(Preferences::GetInt(pref) < valueToDeactivate);
}
