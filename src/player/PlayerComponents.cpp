/*
 * Registers the player's record types and its components with the engine in one call. A new type
 * goes into the list of its own kind.
 */
#include "player/PlayerComponents.h"

#include "engine/scene/Register.h"
#include "player/OnEnableStopMovement.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "player/PlayerSpawner.h"
#include "player/abilities/Cooldown.h"
#include "player/abilities/CurrentZone.h"
#include "player/abilities/FoxDiceRoll.h"
#include "player/abilities/KineticHandler.h"
#include "player/abilities/ParryHandler.h"
#include "player/abilities/RageBarHandler.h"
#include "player/items/PlayerItems.h"
#include "player/loadout/MaskSelector.h"
#include "player/loadout/MaskUI.h"

void RegisterPlayerComponents() {
    // Records are shared data that components point to, as `Player::character` does to a
    // `PlayerSO`, so they use a different template from the components below.
    RegisterRecords<AbilitySO, PlayerSO>();
    RegisterComponents<MaskSelector, MaskUI>();
    RegisterComponents<OnEnableStopMovement, Player, PlayerItems, PlayerSpawner>();
    RegisterComponents<Cooldown, CurrentZone, FoxDiceRoll, KineticHandler, ParryHandler, RageBarHandler>();
}
