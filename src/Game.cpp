#include "Game.h"

#include "engine/Engine.h"

void RegisterGameTypes() {
    RegisterEngineTypes();
}
