/*
 * Gives each tag and layer one constant shared by all who include it, so code compares constants,
 * not strings. Each string must match its declaration; untagged alone has no name.
 */
#pragma once

#include "engine/scene/Layers.h"

// The tags and layers that content/layers.yaml declares.

namespace Tags {

inline const Tag untagged;
inline const Tag player{"Player"};
inline const Tag enemy{"Enemy"};
inline const Tag ground{"Ground"};
inline const Tag wallBreaker{"WallBreaker"};

}  // namespace Tags

namespace Layers {

inline const Layer ground{"Ground"};
inline const Layer player{"Player"};
inline const Layer enemy{"Enemy"};
inline const Layer playerShot{"PlayerShot"};
inline const Layer enemyShot{"EnemyShot"};
inline const Layer pickup{"Pickup"};
inline const Layer debris{"Debris"};

}  // namespace Layers
