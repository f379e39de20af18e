#include "weapons/WeaponComponents.h"

#include "engine/scene/Register.h"

void RegisterWeaponComponents() {}
