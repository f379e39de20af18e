#pragma once

#include "engine/scene/Component.h"

class Label;

/// Shows how many frames a second the game draws, smoothed over the last few.
class FPSCounterText final : public Component {
public:
    Ref<Label> fpsText;

    static void Describe(Schema<FPSCounterText>& schema);

    /// The frames a second that a smoothed frame time stands for; 0 before any time has passed.
    static int FramesPerSecond(float frameSeconds);

private:
    void OnFrame() override;

    float deltaTime = 0;  // smoothed, in seconds
};
