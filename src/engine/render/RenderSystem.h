#pragma once

#include <deque>
#include <memory>

#include "engine/EngineOptions.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"

class Content;

/// Moves the cameras and draws the scene. Without a display it loads no picture and touches nothing of GL.
class RenderSystem {
public:
    RenderSystem(const Content& content, const EngineOptions& options);
    RenderSystem(const RenderSystem&) = delete;
    ~RenderSystem();

    /// Every frame, drawn or not.
    void MoveCameras();
    /// Draws into the window, for the platform to show.
    void Draw();
    /// Empty until a frame has been drawn.
    Bitmap Screenshot();

    float renderScale = 1;
    Rendering::Statistics statistics;
    std::deque<MaterialParameters> sharedParameters;  // by material index

private:
    struct Display;
    std::unique_ptr<Display> display;
};
