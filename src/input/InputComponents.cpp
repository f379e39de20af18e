#include "input/InputComponents.h"

#include "engine/scene/Register.h"

void RegisterInputComponents() {}
