#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/platform/Machine.h"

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
    Machine machine;  // what the game is told; a real window measures the hardware instead
};
