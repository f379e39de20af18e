#include "enemies/EnemyComponents.h"

#include "engine/scene/Register.h"

void RegisterEnemyComponents() {}
