// Turns the sources of art, sound, music and video into what the game loads.

#include <fmt/core.h>

#include "bake/Oven.h"
#include "bake/Sounds.h"
#include "bake/Sprites.h"
#include "bake/Tunes.h"
#include "bake/Videos.h"
#include "engine/audio/Sound.h"
#include "engine/content/Sections.h"
#include "engine/render/Sprite.h"
#include "engine/video/Video.h"

namespace {

// The sections are registered before the content is loaded, so that it knows them; others in the
// folder are skipped.
int Bake(const std::filesystem::path& contentFolder, const std::filesystem::path& bakedFolder) {
    RegisterPalette();
    RegisterSection<Sprite>();
    RegisterSection<Sound>();
    RegisterSection<Music>();
    RegisterSection<Video>();
    const Content content({.folder = contentFolder, .skipUnknownSections = true});
    if (!content.PrintErrors()) return EXIT_FAILURE;

    Oven oven(bakedFolder, BAKE_VERSION);
    // Sprites must come before videos, which read the finished atlas.
    BakeSprites(content, oven);
    BakeSounds(content, oven);
    BakeTunes(content, oven);
    BakeVideos(content, oven);

    // The bakers collect their errors in the oven, so one run can report problems from several of
    // them.
    for (const std::string& error : oven.errors) fmt::print(stderr, "{}\n", error);
    if (!oven.errors.empty()) return EXIT_FAILURE;
    // Reached only without errors, so a failed bake never gets as far as removing files.
    oven.RemoveLeftovers();
    if (oven.bakedCount > 0) fmt::print("Baked {} files.\n", oven.bakedCount);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    // The count includes the program's own name, so 3 means two folders.
    if (argc == 3) return Bake(argv[1], argv[2]);
    fmt::print(stderr, "usage: bake CONTENT_FOLDER BAKED_FOLDER\n");
    return EXIT_FAILURE;
} catch (const std::filesystem::filesystem_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
