#pragma once

#include "engine/scene/Component.h"

/// Presses the buttons that stand in the world, which the interface's pointers do not reach: a click presses
/// once, and a finger that rests on one presses it every frame.
class RayCastButtons final : public Component {
public:
    static void Describe(Schema<RayCastButtons>&) {}

private:
    void OnFrame() override;
};
