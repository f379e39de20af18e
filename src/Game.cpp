/*
 * Runs the engine's registration first and then that of eight parts of the game, so a component
 * added to one of those parts needs no change here, while a new part does.
 */
#include "Game.h"

#include "core/CoreComponents.h"
#include "enemies/EnemyComponents.h"
#include "engine/Engine.h"
#include "input/InputComponents.h"
#include "interface/InterfaceComponents.h"
#include "items/ItemComponents.h"
#include "player/PlayerComponents.h"
#include "player/gear/GearComponents.h"
#include "weapons/WeaponComponents.h"

void RegisterGameTypes() {
    RegisterEngineTypes();
    RegisterCoreComponents();
    RegisterInputComponents();
    RegisterPlayerComponents();
    RegisterGearComponents();
    RegisterWeaponComponents();
    RegisterEnemyComponents();
    RegisterItemComponents();
    RegisterInterfaceComponents();
}
