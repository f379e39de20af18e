// Checks, plays, photographs and times the real game without a person.

#include <CLI/CLI.hpp>

#include "Game.h"
#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "playtest/Commands.h"
#include "playtest/Report.h"

namespace {

template <class Options>
int WithGameContent(int (*command)(const Content&, const Options&), const Options& options) {
    const Content content({.folder = DataFolder() / "content"});
    if (!content.PrintErrors()) return Report().Number("errors", content.Errors().size()).Finish(false);
    return command(content, options);
}

void AddSizeOption(CLI::App& command, int& width, int& height) {
    const auto store = [&](const std::pair<int, int>& size) { std::tie(width, height) = size; };
    command.add_option_function<std::pair<int, int>>("--size", store, "The picture's size in pixels")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(64, 8192));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Checks, plays, photographs and times Vantrel. The last line printed is a JSON report.");
    app.require_subcommand(1);

    std::string contentFolder = DataFolder() / "content";
    CLI::App& check = *app.add_subcommand("check", "Load and check all content");
    check.add_option("--content", contentFolder, "Another folder of content")->type_name("DIR");

    ScreensOptions screensOptions;
    CLI::App& screens =
        *app.add_subcommand("screens", "Photograph every screen, map and boss, and all sprites");
    screens.add_option("DIR", screensOptions.folder, "Where the pictures go")->required();
    AddSizeOption(screens, screensOptions.width, screensOptions.height);

    CLI11_PARSE(app, argc, argv);
    RegisterGameTypes();
    if (check) return CheckCommand(contentFolder);
    return WithGameContent(ScreensCommand, screensOptions);
}
