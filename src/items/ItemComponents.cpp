#include "items/ItemComponents.h"

#include "engine/scene/Register.h"
#include "items/ItemSO.h"

void RegisterItemComponents() {
    RegisterRecords<ItemSO>();
}
