#pragma once

#include "engine/base/Math.h"

class Enemy;

/// Whether a search passes over enemies that are still appearing, dying or hidden.
enum class Untargettable { Skip, Include };

/// The nearest enemy of the wave with no ground between it and `origin`, or null. The earlier one wins a tie.
Enemy* NearestEnemyInSight(Vec2 origin, Untargettable untargettable);
