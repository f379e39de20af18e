#pragma once

#include "input/GameAction.h"

class SceneObject;

/// The element that a person on a phone touches for what a key would do in the menus on screen: the one whose
/// prompt shows that action where no other screen covers it, preferably in the menu on top, and for `Jump`
/// the one with the focus. Null when nothing shows it.
const SceneObject* ElementAnswering(GameAction action);
