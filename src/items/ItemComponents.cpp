#include "items/ItemComponents.h"

#include "engine/scene/Register.h"

void RegisterItemComponents() {}
