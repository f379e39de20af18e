/*
 * Stores an atlas as a text index and one PNG for each page, and reads it back. The index begins
 * with the page count, followed by a line for each sprite with its quoted name, page, x and y.
 */
#include "engine/render/Atlas.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>

#include "engine/base/Files.h"

namespace {

std::filesystem::path PageFile(const std::filesystem::path& bakedFolder, size_t page) {
    return bakedFolder / fmt::format("atlas/page_{}.png", page);
}

}  // namespace

std::optional<Atlas> Atlas::Load(const std::filesystem::path& bakedFolder) {
    std::istringstream index(ReadFile(bakedFolder / indexFile).value_or(""));
    size_t pageCount = 0;
    // A missing index reads as empty text, so the count fails and there is no atlas.
    if (!(index >> pageCount)) return std::nullopt;

    Atlas atlas;
    for (size_t page = 0; page < pageCount; ++page) {
        std::optional<Bitmap> bitmap = Bitmap::LoadPng(PageFile(bakedFolder, page));
        if (!bitmap) return std::nullopt;
        atlas.pages.push_back(std::move(*bitmap));
    }
    std::string name;
    // Quoting lets names contain spaces. Reading ends at the first entry that does not parse, and
    // the places before it are kept.
    for (Place place; index >> std::quoted(name) >> place.page >> place.x >> place.y;)
        atlas.places[name] = place;
    return atlas;
}

bool Atlas::Save(const std::filesystem::path& bakedFolder) const {
    std::ostringstream index;
    index << pages.size() << '\n';
    for (const auto& [name, place] : places) {
        index << std::quoted(name) << ' ' << place.page << ' ' << place.x << ' ' << place.y << '\n';
    }
    bool saved = WriteFile(bakedFolder / indexFile, index.str());
    // After a failure the remaining pages are skipped.
    for (size_t page = 0; page < pages.size(); ++page)
        saved = saved && pages[page].SavePng(PageFile(bakedFolder, page));
    return saved;
}
