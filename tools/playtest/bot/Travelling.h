#pragma once

#include "input/GameAction.h"

class MapHandler;
class MapSelector;
class MutationHandler;
class MutationSelector;

/// The card that adds most damage.
const MutationSelector* BestCard(const MutationHandler& menu);
/// The most rewarding of the open routes.
const MapSelector* BestRoute(const MapHandler& map);

/// The next press on the way to the card that adds most damage.
GameAction NextPressAtMutations(const MutationHandler& menu);
/// The same for the most rewarding of the open routes.
GameAction NextPressOnMap(const MapHandler& map);
