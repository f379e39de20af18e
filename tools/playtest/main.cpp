// Checks, plays, photographs and times the real game without a person.

#include <CLI/CLI.hpp>

#include <charconv>

#include "Game.h"
#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "playtest/Commands.h"
#include "playtest/Report.h"

namespace {

// The content must load without errors before the command runs. Otherwise the report gives the
// number of errors and finishes as failed. The content lives here until the command returns.
template <class Options>
int WithGameContent(int (*command)(const Content&, const Options&), const Options& options) {
    const Content content({.folder = DataFolder() / "content"});
    if (!content.PrintErrors()) return Report().Number("errors", content.Errors().size()).Finish(false);
    return command(content, options);
}

void AddSizeOption(CLI::App& command, int& width, int& height) {
    // This runs during parsing, after AddSizeOption has returned, so width and height must belong
    // to something that lives until then. With the delimiter, "800x600" arrives as the pair 800
    // and 600, and the range check applies to both numbers.
    const auto store = [&](const std::pair<int, int>& size) { std::tie(width, height) = size; };
    command
        .add_option_function<std::pair<int, int>>("--size", store,
                                                  "The size of the window or the pictures, in pixels")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(64, 8192));
}

std::pair<std::string, int> ParsePreference(const std::string& text) {
    // The last equals sign divides the text, so "a=b=3" gives the key "a=b" and the value 3.
    const size_t equals = text.rfind('=');
    const char* end = text.data() + text.size();
    int value = 0;
    // Without an equals sign, npos + 1 wraps round to 0 and the number is read from the start of
    // the text. That stays within bounds, and the check below then refuses the text even if it is
    // a plain number.
    const auto [stop, error] = std::from_chars(text.data() + (equals + 1), end, value);
    // The number must reach the end of the text: "k=5x" stops at the x and is refused, as are "k="
    // and a value too large for an int.
    if (equals == text.npos || error != std::errc() || stop != end)
        throw CLI::ValidationError("'" + text + "' is not KEY=INT");
    return {text.substr(0, equals), value};
}

// The options are bound by reference and filled in only when the command line is parsed, so they
// must outlive that. What is not given keeps its default.
void AddPlayOptions(CLI::App& command, PlayOptions& options) {
    const std::map<std::string, Device> devices{
        {"keyboard", Device::Keyboard}, {"gamepad", Device::Gamepad}, {"touch", Device::Touch}};
    // The map is copied into the callback because the local one is gone by the time parsing calls
    // it. The membership check runs first, so at() finds the name.
    const auto storeDevice = [&options, devices](const std::string& name) {
        options.device = devices.at(name);
    };
    command.add_option("--seed", options.seed, "Of the game's random numbers, and the player's");
    command.add_option_function<std::string>("--device", storeDevice, "What is played with")
        ->check(CLI::IsMember(devices));
    command.add_option("--save", options.save, "A save to read and write")->type_name("FILE");
    // Each use adds one entry, in the order given: "--set a=1 --set b=2" leaves two preferences.
    command.add_option("--set", "A preference to start with; may be repeated")
        ->each([&options](const std::string& text) { options.preferences.push_back(ParsePreference(text)); })
        ->take_all()
        ->type_name("KEY=INT");
    command.add_option("--mask", options.mask, "The saved loadout's mask")->type_name("NAME");
    command.add_option("--gun", options.gun, "The saved loadout's gun")->type_name("NAME");
    command.add_flag("--invulnerable", options.invulnerable, "Nothing hurts the player");
    command.add_option("--shots", options.shots, "Where to keep a picture of every fifth second")
        ->type_name("DIR");
    AddSizeOption(command, options.width, options.height);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): an option that CLI11 refuses is this tool's fault
int main(int argc, char** argv) {
    CLI::App app("Checks, plays, photographs and times Vantrel. The last line printed is a JSON report.");
    app.require_subcommand(1);

    // Only the check command uses this folder. The commands that go through WithGameContent load
    // the default one whatever is given here.
    std::string contentFolder = DataFolder() / "content";
    CLI::App& check = *app.add_subcommand("check", "Load and check all content");
    check.add_option("--content", contentFolder, "Another folder of content")->type_name("DIR");

    RunOptions runOptions;
    CLI::App& run = *app.add_subcommand("run", "Let the bot play from the first scene to an end screen");
    AddPlayOptions(run, runOptions);
    run.add_option("--levels", runOptions.levels, "Stop once this many bosses are dead")
        ->check(CLI::Range(1, 1000));
    run.add_option("--retries", runOptions.retries, "Retry after this many deaths")
        ->check(CLI::Range(0, 1000));
    run.add_option("--die-after-kills", runOptions.dieAfterKills, "Drop dead once a run has this many kills")
        ->check(CLI::Range(1, 100000));
    run.add_option("--memory-slack", runOptions.memorySlack,
                   "Fail if the live memory grows by more megabytes from the fifth retry to the last")
        ->check(CLI::Range(0.0, 100000.0));

    MonkeyOptions monkeyOptions;
    CLI::App& monkey =
        *app.add_subcommand("monkey", "Press everything at random, starting from every screen");
    AddPlayOptions(monkey, monkeyOptions);
    monkey.add_option("--minutes", monkeyOptions.minutes, "Of game time")->check(CLI::Range(0.0, 1000.0));

    ScreensOptions screensOptions;
    CLI::App& screens =
        *app.add_subcommand("screens", "Photograph every screen, map and boss, and all sprites");
    screens.add_option("DIR", screensOptions.folder, "Where the pictures go")->required();
    AddSizeOption(screens, screensOptions.width, screensOptions.height);

    // Bench does nothing alone and needs exactly one of its own subcommands, as in "bench swarm
    // --bullets 500".
    CLI::App& bench = *app.add_subcommand("bench", "Time a heavy scene")->require_subcommand(1);
    SwarmOptions swarmOptions;
    CLI::App& swarm = *bench.add_subcommand("swarm", "Many bullets among moving targets, not drawn");
    swarm.add_option("--bullets", swarmOptions.bullets, "How many fly at once")
        ->check(CLI::Range(0, 1000000));
    CLI::App& battle = *bench.add_subcommand("battle", "A crowded fight with one of every item, drawn");
    ReloadOptions reloadOptions;
    CLI::App& reload = *bench.add_subcommand("reload", "The game scene loaded again and again, not drawn");
    reload.add_option("--reloads", reloadOptions.reloads, "How many times")->check(CLI::Range(1, 1000));

    LaunchOptions launchOptions;
    CLI::App& launch = *bench.add_subcommand("launch", "The real program, from its start to its first frame");
    launch.add_option("--launches", launchOptions.launches, "How many times")->check(CLI::Range(1, 100));
    IdleOptions idleOptions;
    CLI::App& idle = *bench.add_subcommand("idle", "How busy the real program is while nobody plays");
    idle.add_option("--screen", idleOptions.screen, "Where it waits")->check(CLI::IsMember({"title", "hub"}));
    idle.add_option("--seconds", idleOptions.seconds, "How long it is watched")
        ->check(CLI::Range(1.0, 600.0));

    // Returns from main when the command line is refused or only help was asked for. A preference
    // that ParsePreference rejects ends here too, since its exception is one of the library's
    // parse errors.
    CLI11_PARSE(app, argc, argv);
    // Comes before every command, and so before any content is loaded.
    RegisterGameTypes();
    // A subcommand converts to true once it has been parsed. Those of bench are tested directly,
    // so bench itself needs no test.
    if (check) return CheckCommand(contentFolder);
    // This command and the idle one are started without loading the content here first.
    if (launch) return BenchLaunchCommand(launchOptions);
    if (idle) return BenchIdleCommand(idleOptions);
    if (run) return WithGameContent(RunCommand, runOptions);
    if (monkey) return WithGameContent(MonkeyCommand, monkeyOptions);
    if (battle) return WithGameContent(BenchBattleCommand, BattleOptions{});
    if (swarm) return WithGameContent(BenchSwarmCommand, swarmOptions);
    if (reload) return WithGameContent(BenchReloadCommand, reloadOptions);
    // One subcommand is required and the others have been ruled out, so this must be screens. A
    // new subcommand needs its own test above, or it would end up here.
    return WithGameContent(ScreensCommand, screensOptions);
}
