#include "core/CoreComponents.h"

#include "engine/scene/Register.h"

void RegisterCoreComponents() {}
