/*
 * Enters the component classes of this folder, together with the player's allies, in the engine's
 * register through a single call.
 */
#include "player/gear/GearComponents.h"

#include "engine/scene/Register.h"
#include "player/allies/Decoy.h"
#include "player/allies/DroneAI.h"
#include "player/gear/ContactItems.h"
#include "player/gear/Harpoon.h"
#include "player/gear/HuntMarks.h"
#include "player/gear/ItemShooters.h"
#include "player/gear/MagnetEffect.h"
#include "player/gear/PeriodicItems.h"
#include "player/gear/PlaguedMine.h"
#include "player/gear/SapSplinter.h"
#include "player/gear/SpawnObjectHandler.h"
#include "player/gear/UrnGroup.h"

// A new component needs its name in this list and the include of the header that defines it.
// ItemShooter is left out because it is only a base for the classes that are listed. The names
// stay in alphabetical order.
void RegisterGearComponents() {
    // clang-format off
    RegisterComponents<
        ChainHardAttach,
        DamageAura,
        Decoy,
        DroneAI,
        DroneHandler,
        Harpoon,
        HuntsAimMarker,
        HuntsmanAimController,
        MagnetEffect,
        OrbiterHandler,
        OverloadBeltHandler,
        PlaguedMine,
        PlaguedMineSpawner,
        RocketLauncherHelper,
        SapSplinter,
        ShackleBallHandler,
        SkullBulletHandler,
        SpawnObjectHandler,
        TimerSpawnToEnemies,
        UrnGroup,
        VitalDestructionHandler,
        WalkingGasHandler>();
    // clang-format on
}
