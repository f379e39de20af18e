#pragma once

#include <memory>
#include <optional>

#include "engine/platform/Machine.h"
#include "engine/platform/Screen.h"

class EventTranslator;
struct SDL_Window;

/// A window with an OpenGL ES 2 context, which is current for as long as the window lives.
class Window {
public:
    enum class Kind { Real, Offscreen };

    /// What the system asked of the program since the last poll.
    struct News {
        bool quitRequested = false;
        bool leftForeground = false;
    };

    static constexpr float usualRefreshRate = 60;

    /// Throws `std::runtime_error` when there is no display or no GL.
    Window(Kind kind, Resolution size);
    ~Window();

    /// Pushes what the player did to `Devices`.
    News PollEvents();
    void Present(bool waitForDisplay);

    void Reshape(Resolution size, bool fullScreen);
    void Allow(Screen::Orientation orientation);

    Resolution Size() const;
    bool IsMinimised() const;
    float RefreshRate() const { return refreshRate; }
    void MeasureHardware(Machine& machine) const;

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    int DisplayIndex() const;
    void ReadRefreshRate();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<EventTranslator> translator;
    std::optional<bool> waitsForDisplay;
    float refreshRate = usualRefreshRate;
};
