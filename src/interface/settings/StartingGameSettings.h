#pragma once

#include "engine/scene/Component.h"

/// What a launch sets before anything is shown: the frame rate that the display can keep, a landscape
/// screen, and on the very first launch a full screen at 1920 x 1080.
class StartingGameSettings final : public Component {
public:
    static void Describe(Schema<StartingGameSettings>&) {}

private:
    void OnFirstFrame() override;
};
