#include "items/ItemComponents.h"

#include "engine/scene/Register.h"
#include "items/ItemSO.h"
#include "items/pickups/GemCounter.h"
#include "items/pickups/GemHandler.h"
#include "items/pickups/SoulHandler.h"

void RegisterItemComponents() {
    RegisterRecords<ItemSO>();

    RegisterComponents<GemCounter>();
    RegisterComponents<GemHandler>();
    RegisterComponents<SoulHandler>();
}
