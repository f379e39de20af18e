#pragma once

#include <vector>

#include "engine/base/Math.h"

/// Where the drops lie that are worth a detour: found bullets, chests, and hearts when hurt.
std::vector<Vec2> WantedLoot();
/// The player stands at a chest whose gun it wants. It tries every new gun once, and never swaps back.
bool IsAtWantedGun();
