#include "Game.h"

#include "core/CoreComponents.h"
#include "enemies/EnemyComponents.h"
#include "engine/Engine.h"
#include "input/InputComponents.h"
#include "interface/InterfaceComponents.h"
#include "items/ItemComponents.h"
#include "player/PlayerComponents.h"
#include "weapons/WeaponComponents.h"

void RegisterGameTypes() {
    RegisterEngineTypes();
    RegisterCoreComponents();
    RegisterInputComponents();
    RegisterPlayerComponents();
    RegisterWeaponComponents();
    RegisterEnemyComponents();
    RegisterItemComponents();
    RegisterInterfaceComponents();
}
