#pragma once

#include "input/GameAction.h"

class ItemSelection;

/// The next press of a sensible customer: the best offers that it can pay for, a reroll while gems are
/// plentiful, and then the way out.
GameAction NextPressInShop(const ItemSelection& shop);
