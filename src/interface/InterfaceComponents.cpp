#include "interface/InterfaceComponents.h"

#include "engine/scene/Register.h"

void RegisterInterfaceComponents() {}
