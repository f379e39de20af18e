#pragma once

#include "engine/scene/Component.h"

/// Marks a place on a map around which enemies appear.
class SpawnPointBehaviour final : public Component {
public:
    static constexpr float reach = 2;       // how far from it they may appear; keep that much clear of ground
    static constexpr float spacing = 1.5f;  // the least distance between two that appear together
};
