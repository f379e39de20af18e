#pragma once

#include "input/GameAction.h"

class MapHandler;
class MutationHandler;

/// The next press on the way to the card that adds most damage.
GameAction NextPressAtMutations(const MutationHandler& menu);
/// The same for the most rewarding of the open routes.
GameAction NextPressOnMap(const MapHandler& map);
