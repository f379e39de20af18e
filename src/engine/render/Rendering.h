#pragma once

/// Settings and figures of drawing as a whole.
namespace Rendering {

/// Below 1, the world is drawn that much smaller and stretched; the screen surface keeps its sharpness.
void SetRenderScale(float scale);
float RenderScale();

/// What the last drawn frame cost.
struct Statistics {
    int drawCalls = 0;
    int quads = 0;
    double buildSeconds = 0;   // sorting and painting
    double driverSeconds = 0;  // inside GL, which benchmarks take off the frame's time
};

const Statistics& LastFrame();

}  // namespace Rendering
