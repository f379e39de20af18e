#include "interface/InterfaceComponents.h"

#include "engine/scene/Register.h"
#include "interface/Achievements.h"

void RegisterInterfaceComponents() {
    RegisterComponents<Achievements>();
}
