#include "Game.h"
#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Atlas.h"
#include "playtest/Commands.h"
#include "playtest/ContactSheets.h"
#include "playtest/ErrorCount.h"
#include "playtest/Report.h"

namespace {

/// A folder of pictures.
class Album {
public:
    explicit Album(std::filesystem::path folder) : folder(std::move(folder)) {
        std::error_code reportedWhenSaving;
        std::filesystem::create_directories(this->folder, reportedWhenSaving);
    }

    void Add(const std::string& name, const Bitmap& picture) {
        const std::filesystem::path file = folder / (name + ".png");
        if (!picture.SavePng(file)) return Log::Error("Cannot write {}.", file.string());
        files.push_back(file);
    }

    std::vector<std::string> files;

private:
    std::filesystem::path folder;
};

void AddContactSheets(Album& album, const Content& content) {
    const std::optional<Atlas> atlas = Atlas::Load(DataFolder() / "baked");
    if (!atlas) return Log::Error("The sprites have not been baked.");
    for (const auto& [name, sheet] : ContactSheets(content, *atlas)) album.Add(name, sheet);
}

}  // namespace

int ScreensCommand(const Content& content, const ScreensOptions& options) {
    ErrorCount errors;
    Album album(options.folder);
    AddContactSheets(album, content);
    return Report().List("files", album.files).Finish(errors.count == 0);
}
