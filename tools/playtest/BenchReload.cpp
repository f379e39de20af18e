#include <algorithm>
#include <chrono>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "playtest/Commands.h"
#include "playtest/ErrorCount.h"
#include "playtest/Report.h"

namespace {

constexpr std::string_view gameScene = "game";
constexpr int settlingFrames = 60;  // between reloads, so that each starts from a scene that has run

double WallMilliseconds() {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Draws only the last, as the title would have drawn before the game scene first loads.
void Settle(Engine& engine) {
    for (int i = 1; i < settlingFrames; ++i) engine.RunFrame(1.0f / 60, Engine::Draw::No);
    engine.RunFrame(1.0f / 60, Engine::Draw::Yes);
}

/// From the request to the end of the new scene's first frame, in which it first updates and is drawn.
double TimeOneReload(Engine& engine) {
    const int newestBefore = SceneRoots().back()->InstanceNumber();
    const double start = WallMilliseconds();
    LoadScene(gameScene);
    engine.RunFrame(1.0f / 60, Engine::Draw::No);  // the scene changes at its end
    engine.RunFrame(1.0f / 60, Engine::Draw::Yes);
    const double milliseconds = WallMilliseconds() - start;
    if (SceneRoots().back()->InstanceNumber() == newestBefore)
        Log::Error("The game scene was not built again");
    return milliseconds;
}

}  // namespace

int BenchReloadCommand(const Content& content, const ReloadOptions& options) {
    ErrorCount errors;
    EngineOptions engineOptions;
    engineOptions.display = EngineOptions::Display::Offscreen;  // at the window's usual size
    Engine engine(content, engineOptions);
    engine.Open(gameScene);
    Settle(engine);

    std::vector<double> reloads;  // milliseconds
    for (int i = 0; i < options.reloads; ++i) {
        reloads.push_back(TimeOneReload(engine));
        Settle(engine);
    }

    const double first = reloads.front();
    std::ranges::sort(reloads);
    return Report()
        .Number("reload_ms", reloads[reloads.size() / 2])
        .Number("reload_ms_min", reloads.front())
        .Number("reload_ms_max", reloads.back())
        .Number("reload_ms_first", first)
        .Finish(errors.count == 0);
}
