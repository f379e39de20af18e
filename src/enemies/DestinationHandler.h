#pragma once

#include "engine/scene/Component.h"

class Enemy;

/// Marks where an enemy is heading, and goes once that enemy is gone.
class DestinationHandler final : public Component {
public:
    static constexpr bool addedByCode = true;  // an enemy makes its own when it first needs one

    Ref<Enemy> enemy;

private:
    void OnEnable() override;

    void Checker();
};
