#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/base/Files.h"

class Content;

/// How an engine meets the machine. The defaults touch nothing of it, which is what tests want.
struct EngineOptions {
    enum class Display { None, Offscreen, Window };
    enum class Sound { None, Loopback, Device };

    uint64_t seed = 1;
    Display display = Display::None;
    int width = 1280;  // pixels
    int height = 720;
    Sound sound = Sound::None;
    std::filesystem::path mediaFolder = DataFolder() / "baked";  // of sounds, music and videos
    std::filesystem::path preferencesFile;                       // empty keeps the preferences in memory
};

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

private:
    struct Systems;
    std::unique_ptr<Systems> systems;
};

/// Makes the engine's components and kinds of asset known to the loader.
void RegisterEngineTypes();
