#pragma once

#include <limits>
#include <memory>
#include <string_view>

#include "engine/EngineOptions.h"

class Content;
struct Bitmap;

/// One launch of the game: owns every subsystem and runs them in order, a frame at a time.
/// Game code reaches the subsystems through their own headers, so only one engine may exist at once.
class Engine {
public:
    enum class Draw { No, Yes };

    Engine(const Content& content, const EngineOptions& options);
    ~Engine();

    /// Builds the first scene. Later ones are asked for with `LoadScene`.
    void Open(std::string_view scene);
    /// Whether a frame is drawn changes nothing else about it.
    void RunFrame(float seconds, Draw draw);
    /// Runs and draws frames at the target rate until the game or the player quits, or `frames` have been
    /// shown.
    void Run(int frames = std::numeric_limits<int>::max());

    /// The last drawn frame, at the window's size. Empty without a display.
    Bitmap Screenshot();

private:
    struct Systems;

    void EndFrame();

    std::unique_ptr<Systems> systems;
};

/// Makes the engine's components and kinds of asset known to the loader.
void RegisterEngineTypes();
