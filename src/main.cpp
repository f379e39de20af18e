#include <cstdlib>
#include <random>
#include <stdexcept>

#include "Game.h"
#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"

namespace {

/// The game's content, and the text "BuildDate" that the build writes beside it.
ContentSources GameSources() {
    ContentSources sources{.folder = DataFolder() / "content"};
    const std::filesystem::path buildInfo = DataFolder() / "build.yaml";
    if (const std::optional<std::string> text = ReadFile(buildInfo))
        sources.files.push_back({buildInfo, *text});
    return sources;
}

void Play(const Content& content) {
    Engine engine(content, {.seed = std::random_device()(),
                            .display = EngineOptions::Display::Window,
                            .sound = EngineOptions::Sound::Device,
                            .preferencesFile = UserDataFolder() / "vantrel/preferences.txt"});
    engine.Open(firstScene);
    engine.Run();
}

}  // namespace

int main() try {
    RegisterGameTypes();
    const Content content(GameSources());
    if (!content.PrintErrors()) return EXIT_FAILURE;
    Play(content);
    return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
