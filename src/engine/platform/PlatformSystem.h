#pragma once

#include <memory>

#include "engine/EngineOptions.h"
#include "engine/base/Signal.h"
#include "engine/platform/Screen.h"

class Window;

/// Owns the window, if there is one, and the state behind `Screen` and `Application`.
class PlatformSystem {
public:
    /// With a display, its GL context is current from here until this is destroyed.
    /// Throws `std::runtime_error`, with a line fit to show the player, when there is no display or no GL.
    explicit PlatformSystem(const EngineOptions& options);
    PlatformSystem(const PlatformSystem&) = delete;
    ~PlatformSystem();

    static PlatformSystem& Current();

    /// Hands what the player did to `Devices`, and takes note of resizing and of requests to quit.
    void PollEvents();
    /// Shows what was drawn into the default framebuffer.
    void Present();

    /// Whether the player turned to another program before this frame.
    bool JustLeftForeground() const { return leftForeground; }
    /// False while the window is minimised.
    bool IsVisible() const;
    /// Null unless the game is shown on a real display.
    Window* RealWindow() const { return isReal ? window.get() : nullptr; }

    Machine machine;
    Resolution size;
    Resolution chosenResolution;
    bool fullScreen = false;
    bool verticalSync = true;
    Screen::Orientation orientation = Screen::Orientation::Any;
    int targetFrameRate = 60;
    bool quitRequested = false;
    Signal<> quitting;

private:
    bool isReal;
    bool leftForeground = false;
    std::unique_ptr<Window> window;
};
