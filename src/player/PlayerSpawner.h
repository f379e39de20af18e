#pragma once

#include "engine/scene/Component.h"

/// Marks where the player arrives on a map.
class PlayerSpawner final : public Component {
public:
    static inline Ref<PlayerSpawner> instance;

private:
    void OnCreate() override { instance = this; }
};
