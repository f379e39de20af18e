#pragma once

#include "engine/scene/Component.h"

/// The hub's exit, which walks the player out and starts the run. After a retry it starts the run at once.
class GoToWaves final : public Component {
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;

    Sequence WalkOut();
    void QuickRestart();
    void StartRun();

    bool isLeaving = false;
};
