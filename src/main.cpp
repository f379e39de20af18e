#include <fmt/core.h>

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string_view>

#include "Game.h"
#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"

namespace {

/// The one thing the program can be asked: to show its first frame, say so on its output and quit, which is
/// how `playtest bench launch` times a launch.
constexpr std::string_view firstFrameFlag = "--first-frame";

/// The game's content, and the text "BuildDate" that the build writes beside it.
ContentSources GameSources() {
    ContentSources sources{.folder = DataFolder() / "content"};
    const std::filesystem::path buildInfo = DataFolder() / "build.yaml";
    if (const std::optional<std::string> text = ReadFile(buildInfo))
        sources.files.push_back({buildInfo, *text});
    return sources;
}

void Play(const Content& content, bool firstFrameOnly) {
    Engine engine(content, {.seed = std::random_device()(),
                            .display = EngineOptions::Display::Window,
                            .sound = EngineOptions::Sound::Device,
                            .preferencesFile = UserDataFolder() / "vantrel/preferences.txt"});
    engine.Open(firstScene);
    if (!firstFrameOnly) return engine.Run();
    engine.Run(1);
    fmt::print("first frame\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) try {
    const bool firstFrameOnly = argc == 2 && argv[1] == firstFrameFlag;
    if (argc > 1 && !firstFrameOnly) {
        fmt::print(stderr, "The game takes no arguments but {}.\n", firstFrameFlag);
        return EXIT_FAILURE;
    }
    RegisterGameTypes();
    const Content content(GameSources());
    if (!content.PrintErrors()) return EXIT_FAILURE;
    Play(content, firstFrameOnly);
    return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
