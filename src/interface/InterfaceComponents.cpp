#include "interface/InterfaceComponents.h"

#include "engine/scene/Register.h"
#include "interface/Achievements.h"
#include "interface/endings/DeathScreen.h"
#include "interface/endings/VicotryScreenHandler.h"

void RegisterInterfaceComponents() {
    RegisterComponents<Achievements>();
    RegisterComponents<DeathScreen>();
    RegisterComponents<VicotryScreenHandler>();
}
