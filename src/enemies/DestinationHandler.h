#pragma once

#include "engine/scene/Component.h"

class Enemy;

/// Marks where an enemy is heading, and goes once that enemy is gone.
class DestinationHandler final : public Component {
public:
    Ref<Enemy> enemy;

private:
    void OnEnable() override;

    void Checker();
};
