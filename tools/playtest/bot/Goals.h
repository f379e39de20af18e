#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

// How much the bot minds standing on each foothold, as the seconds that it would run to be somewhere ideal.

std::vector<float> CostsOfReaching(std::span<const Vec2> footholds, Vec2 destination);
/// Anywhere in the area will do.
std::vector<float> CostsOfReaching(std::span<const Vec2> footholds, const Rect& area);
/// Best is loot, then clear shots from a safe distance, and gems.
std::vector<float> CostsInFight(std::span<const Vec2> footholds);
