#pragma once

#include "engine/scene/Component.h"

struct Material;

/// Gives materials a clock of their own, `_UnscaledTime`, which runs on while the game is paused.
class GlobalShaderTime final : public Component {
public:
    std::vector<const Material*> allShaderToOverride;
    std::vector<float> allShaderToOverrideMulti;  // the speed of each one's clock

    static void Describe(Schema<GlobalShaderTime>& schema);

private:
    void OnFrame() override;
};
