#include "player/PlayerComponents.h"

#include "engine/scene/Register.h"

void RegisterPlayerComponents() {}
