#pragma once

#include "input/GameAction.h"

class ItemSelectable;
class ItemSelection;

/// The offer that it buys next, if it can pay for any.
const ItemSelectable* BestOffer(const ItemSelection& shop);

/// The next press of a sensible customer: the best offers that it can pay for, a reroll while gems are
/// plentiful, and then the way out.
GameAction NextPressInShop(const ItemSelection& shop);
