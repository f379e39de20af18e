#include "interface/Achievements.h"

#include "core/unlocks/UnlockableSO.h"
#include "engine/content/Schema.h"

void Achievements::Describe(Schema<Achievements>& schema) {
    schema.Field("wakeUp", &Achievements::wakeUp).Required();
}
