#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "engine/base/Log.h"
#include "playtest/Commands.h"
#include "playtest/Launches.h"
#include "playtest/Report.h"

namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// How a first launch gets to a screen: Space, twice a second, until the save has a key, and then a wait.
struct Way {
    std::optional<std::string_view> pressUntilSaved;
    Seconds waiting;
};

constexpr std::string_view woken = "wakeUp";  // the unlock that the player's first waking in the hub saves

// The intro lasts about 20 s. Space takes START, the game scene opens 5 s later, and the player wakes in the
// hub once the gravekeeper's lines are through.
const std::map<std::string, Way, std::less<>> ways{
    {"title", {std::nullopt, 25s}},
    {"hub", {woken, 5s}},
};
constexpr int mostPresses = 180;

double Now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool Failed(const Launch& game, const std::optional<int>& exitCode) {
    if (exitCode == 0) return false;
    Log::Error("The game failed: {}", game.Complaints());
    return true;
}

}  // namespace

int BenchLaunchCommand(const LaunchOptions& options) {
    const XDisplay display;
    std::vector<double> launches;  // milliseconds
    for (int i = 0; i < options.launches; ++i) {
        const double start = Now();
        Launch game({"--first-frame"});
        const bool shown = game.ReadLine() == "first frame";
        const double milliseconds = (Now() - start) * 1e3;
        if (Failed(game, shown ? game.AwaitExit() : game.Stop()) || !shown)
            return Report().Number("errors", 1).Finish(false);
        launches.push_back(milliseconds);
    }

    std::ranges::sort(launches);
    return Report()
        .Number("first_frame_ms", launches[launches.size() / 2])
        .Number("first_frame_ms_min", launches.front())
        .Number("first_frame_ms_max", launches.back())
        .Finish(true);
}

int BenchIdleCommand(const IdleOptions& options) {
    const Way& way = ways.at(options.screen);
    const XDisplay display;
    Launch game({});
    for (int press = 0; way.pressUntilSaved && !game.Saved().contains(*way.pressUntilSaved); ++press) {
        if (press == mostPresses) {
            Log::Error("The game did not get to the {}", options.screen);
            return Report().Number("errors", 1).Finish(false);
        }
        std::this_thread::sleep_for(500ms);
        game.Press("space");
    }
    std::this_thread::sleep_for(way.waiting);

    const pid_t id = game.Id();
    const double start = Now();
    const double processStart = ProcessorSeconds(id);
    const double mainThreadStart = ProcessorSeconds(id, id);
    std::this_thread::sleep_for(Seconds(options.seconds));
    const double elapsed = Now() - start;
    const double process = ProcessorSeconds(id) - processStart;
    const double mainThread = ProcessorSeconds(id, id) - mainThreadStart;
    if (Failed(game, game.Stop())) return Report().Number("errors", 1).Finish(false);

    return Report()
        .Text("screen", options.screen)
        .Number("cpu_percent", 100 * process / elapsed)
        .Number("main_thread_percent", 100 * mainThread / elapsed)
        .Finish(true);
}
