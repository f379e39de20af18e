#include "player/PlayerComponents.h"

#include "engine/scene/Register.h"
#include "player/OnEnableStopMovement.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "player/PlayerSpawner.h"

void RegisterPlayerComponents() {
    RegisterRecords<AbilitySO, PlayerSO>();
    RegisterComponents<OnEnableStopMovement, Player, PlayerSpawner>();
}
