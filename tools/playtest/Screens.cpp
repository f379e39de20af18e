/*
 * Fills a folder with PNG pictures and reports the paths of those that were saved. ScreensCommand
 * adds the contact sheets, then runs the groups one after another, handing each the same Studio. A
 * group launches the game through PhotoShoot, steps it by whole frames without drawing, and draws
 * only the frames it keeps.
 */
#include "playtest/Screens.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Atlas.h"
#include "playtest/Commands.h"
#include "playtest/ContactSheets.h"
#include "playtest/ErrorCount.h"
#include "playtest/Report.h"

namespace {

constexpr float frameSeconds = 1.0f / 60;

void AddContactSheets(Album& album, const Content& content) {
    const std::optional<Atlas> atlas = Atlas::Load(DataFolder() / "baked");
    // Only the sheets are skipped: the caller goes on to the screens.
    if (!atlas) return Log::Error("The sprites have not been baked.");
    for (const auto& [name, sheet] : ContactSheets(content, *atlas)) album.Add(name, sheet);
}

}  // namespace

Album::Album(std::filesystem::path folder) : folder(std::move(folder)) {
    // The error_code overload does not throw, so a folder that cannot be made is left for SavePng
    // to run into.
    std::error_code reportedWhenSaving;
    std::filesystem::create_directories(this->folder, reportedWhenSaving);
}

void Album::Add(const std::string& name, const Bitmap& picture) {
    const std::filesystem::path file = folder / (name + ".png");
    if (!picture.SavePng(file)) return Log::Error("Cannot write {}.", file.string());
    files.push_back(file);
}

// Pilot is a base class, so it is initialised before the engine member: its constructor may keep
// the reference but must not use the engine yet.
PhotoShoot::PhotoShoot(const Studio& studio, std::string_view scene)
    : Pilot(engine), engine(studio.content, studio.options), album(studio.album) {
    engine.Open(scene);
    RunSeconds(frameSeconds);
}

void PhotoShoot::RunSeconds(float seconds) {
    // Rounds to whole frames: 0.1 seconds is 6 frames, 0.04 is 2.4 and so 2, and 0 runs none.
    for (int i = RoundToInt(seconds / frameSeconds); i > 0; --i)
        engine.RunFrame(frameSeconds, Engine::Draw::No);
}

void PhotoShoot::Take(const std::string& name) {
    engine.RunFrame(frameSeconds, Engine::Draw::Yes);
    album.Add(name, engine.Screenshot());
}

int ScreensCommand(const Content& content, const ScreensOptions& options) {
    ErrorCount errors;
    Album album(options.folder);
    AddContactSheets(album, content);
    // Studio holds references, so the content and the album must outlive it.
    const Studio studio{
        content,
        {.display = EngineOptions::Display::Offscreen, .width = options.width, .height = options.height},
        album};
    PhotographTitle(studio);
    PhotographHub(studio);
    PhotographPile(studio);
    PhotographDialogue(studio);
    PhotographSellers(studio);
    PhotographCabinet(studio);
    PhotographGun(studio);
    PhotographBeams(studio);
    PhotographMasks(studio);
    PhotographEffects(studio);
    PhotographGear(studio);
    PhotographLevels(studio);
    PhotographEnemies(studio);
    PhotographEndings(studio);
    PhotographDrops(studio);
    PhotographPacts(studio);
    PhotographHud(studio);
    PhotographShop(studio);
    PhotographUpgrades(studio);
    PhotographTransitions(studio);
    PhotographOptions(studio);
    PhotographPause(studio);
    PhotographTouch(studio);
    return Report().List("files", album.files).Finish(errors.count == 0);
}
