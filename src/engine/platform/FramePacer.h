#pragma once

#include <optional>

/// Says when each frame begins and how long the game is told it lasted. Frames keep to a fixed beat, and one
/// that is only a little late still counts as exactly one beat, so that motion does not jitter.
class FramePacer {
public:
    struct Frame {
        double start;  // seconds, on the caller's clock
        float seconds;
    };

    Frame Plan(double now, int framesPerSecond);
    /// Sleeps until the next frame is due, and gives its length.
    float Wait(int framesPerSecond);

private:
    std::optional<double> lastBeat;
};
