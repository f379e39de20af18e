#pragma once

#include "engine/scene/Component.h"

/// Takes the controls from the player for as long as it is shown, whatever else would give them back.
class OnEnableStopMovement final : public Component {
    void OnEnable() override { Hold(true); }
    void OnFrame() override { Hold(true); }
    void OnDisable() override { Hold(false); }

    static void Hold(bool held);
};
