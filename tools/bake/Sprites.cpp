/*
 * Bakes in two rounds. The first turns each SVG into a PNG that holds only its sprite's palette
 * colours. The second is a single job that takes every sprite, from its grid or from that PNG, and
 * packs them all into pages. It reads what the first round left in the baked folder, so it must
 * not start after an error. Its fingerprint combines those of all sprites, so a change to one of
 * them counts as a change to the whole atlas.
 */
#include "bake/Sprites.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <fmt/core.h>
#include <stb/stb_rect_pack.h>

#include <ranges>

#include "bake/Oven.h"
#include "bake/PixelArt.h"
#include "bake/Program.h"
#include "engine/content/Content.h"
#include "engine/content/Palette.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

namespace fs = std::filesystem;

namespace {

/// The first colour is the ink that outlines are drawn in.
using Palette = std::vector<Swatch>;

// No keys means the whole palette. Colours keep the order of the content, not that of `keys`, so a
// selection that omits the first colour no longer starts with the ink.
Palette PaletteOf(const Content& content, std::string_view keys = {}) {
    Palette palette;
    for (const PaletteColor* entry : content.All<PaletteColor>()) {
        const bool isWanted = keys.empty() || keys.find(entry->key) != std::string_view::npos;
        if (isWanted) palette.push_back({entry->key.front(), Pixel::From(entry->color)});
    }
    return palette;
}

// The palette is part of it because a new shade changes the pixels even where the grid or SVG
// stays the same.
Fingerprint FingerprintOf(const Sprite::Source& source, const Palette& palette) {
    Fingerprint inputs;
    for (const auto& [key, pixel] : palette)
        inputs.Add(fmt::format("{} {} {} {}", key, pixel.r, pixel.g, pixel.b));
    for (const std::string& row : source.rows) inputs.Add(row);
    if (!source.svg.empty()) inputs.AddFile(source.svg);
    return inputs.Add(fmt::format("{} {} {}", source.colors, source.dither, source.outline));
}

// The path is relative: the oven gets it as it stands, while `PictureOf` puts the baked folder in
// front.
fs::path RasterFile(const Sprite& sprite) {
    return fs::path(Oven::workFolder) / "rasters" / (sprite.name + ".png");
}

Bitmap Load(const fs::path& path) {
    std::optional<Bitmap> picture = Bitmap::LoadPng(path);
    if (!picture) throw BakeError(fmt::format("cannot read {}", path.string()));
    return std::move(*picture);
}

Job RasteriseJob(const Sprite& sprite, const Palette& palette, std::string source) {
    // The palette is captured by copy, since the caller passes a temporary that is gone before the
    // job runs. The sprite is only referred to and must outlive the job.
    const auto bake = [&sprite, palette](const Job::Paths& paths) {
        const fs::path smooth = paths.scratch / "smooth.png";
        // The `--` ends the options, so a path that starts with a dash is still read as a file.
        RunProgram({"rsvg-convert", "--output", smooth, "--", sprite.source.svg});
        const Bitmap picture = ReduceToPalette(Load(smooth), palette, sprite.source.dither);
        if (!picture.SavePng(paths.output)) throw BakeError("cannot be written");
    };
    return {RasterFile(sprite), FingerprintOf(sprite.source, palette), bake, std::move(source)};
}

Bitmap PictureOf(const Sprite& sprite, const Palette& palette, const fs::path& bakedFolder) {
    const Sprite::Source& source = sprite.source;
    Bitmap picture =
        source.svg.empty() ? PaintGrid(source.rows, palette) : Load(bakedFolder / RasterFile(sprite));
    // This needs the whole palette, whose first colour is the ink, and not the sprite's own
    // selection.
    if (source.outline) picture = Outlined(picture, palette.front().pixel);
    // The check follows the outlining, so a sprite's size includes its outline: a picture of 14 by
    // 14 pixels must belong to an outlined sprite of 16 by 16.
    if (picture.width != sprite.width || picture.height != sprite.height) {
        throw BakeError(
            fmt::format("{} must give its width and height in whole pixels", source.svg.string()));
    }
    return picture;
}

/// Fills the margin with the nearest edge pixels.
void PasteExtruded(Bitmap& page, const Bitmap& picture, const Atlas::Place& place) {
    // `place` is the corner of the picture itself, so negative offsets fall into the margin
    // reserved around it. There column -1 repeats column 0.
    for (int y = -Atlas::margin; y < picture.height + Atlas::margin; ++y) {
        for (int x = -Atlas::margin; x < picture.width + Atlas::margin; ++x) {
            page.At(place.x + x, place.y + y) =
                picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
        }
    }
}

// Moves the rectangles that fit on one page out of `waiting` and returns them with their
// positions. The rest stay behind for the next page.
std::vector<stbrp_rect> PackPage(std::vector<stbrp_rect>& waiting) {
    stbrp_context packer{};
    // With as many nodes as the page is wide, the packer need not round widths to coarser steps.
    std::vector<stbrp_node> nodes(Atlas::pageSize);
    stbrp_init_target(&packer, Atlas::pageSize, Atlas::pageSize, nodes.data(), Atlas::pageSize);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
    std::vector<stbrp_rect> packed;
    std::ranges::copy_if(waiting, std::back_inserter(packed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    return packed;
}

/// A page is only as tall as what it holds, as the last one seldom fills up and every row costs memory twice
/// over, in the game and in the graphics driver.
void CutBelow(Bitmap& page, const std::vector<stbrp_rect>& packed) {
    const auto bottom = [](const stbrp_rect& rect) { return rect.y + rect.h; };
    page.height = std::ranges::max(packed | std::views::transform(bottom));
    // Rows lie one after another from the top, so shortening the vector removes just the rows
    // below the cut.
    page.pixels.resize(static_cast<size_t>(page.width) * page.height);
}

Atlas Pack(const std::vector<const Sprite*>& sprites, const Palette& palette, const fs::path& bakedFolder) {
    // Backdrops get pages of their own, so that everything in a fight shares one and batches.
    constexpr int backdropWidth = 256;
    std::vector<stbrp_rect> groups[2];
    for (int i = 0; i < std::ssize(sprites); ++i) {
        const Sprite& sprite = *sprites[i];
        // The comparison serves as the index: a width of 255 goes to group 0 and one of 256 to
        // group 1.
        groups[sprite.width >= backdropWidth].push_back(
            {.id = i, .w = sprite.width + 2 * Atlas::margin, .h = sprite.height + 2 * Atlas::margin});
    }

    Atlas atlas;
    for (std::vector<stbrp_rect>& waiting : groups) {
        while (!waiting.empty()) {
            const int pageNumber = static_cast<int>(atlas.pages.size());
            Bitmap& page = atlas.pages.emplace_back(Atlas::pageSize, Atlas::pageSize);
            const std::vector<stbrp_rect> packed = PackPage(waiting);
            for (const stbrp_rect& rect : packed) {
                const Sprite& sprite = *sprites[rect.id];
                const Atlas::Place place{pageNumber, rect.x + Atlas::margin, rect.y + Atlas::margin};
                atlas.places[sprite.name] = place;
                const Bitmap picture = PictureOf(sprite, palette, bakedFolder);
                // Extruding an outlined sprite would smear its ink into the margin, so it is
                // pasted as it is.
                sprite.source.outline ? page.Paste(picture, place.x, place.y)
                                      : PasteExtruded(page, picture, place);
            }
            CutBelow(page, packed);
        }
    }
    return atlas;
}

}  // namespace

void BakeSprites(const Content& content, Oven& oven) {
    const std::vector<const Sprite*> sprites = content.All<Sprite>();
    const Palette palette = PaletteOf(content);

    std::vector<Job> rasters;
    Fingerprint everything;
    for (const Sprite* sprite : sprites) {
        // The name counts too, as the atlas finds its places by name.
        everything.Add(sprite->name).Add(FingerprintOf(sprite->source, palette).Text());
        if (!sprite->source.svg.empty())
            rasters.push_back(RasteriseJob(*sprite, PaletteOf(content, sprite->source.colors),
                                           Where(content.PlaceOf(Sprite::section, sprite->name))));
    }
    oven.Bake(rasters);
    if (!oven.errors.empty()) return;

    // The job refers to locals of this function, so `Bake` must have finished with it when it
    // returns. It saves to the baked folder itself and ignores the paths it is given.
    const auto bakeAtlas = [&](const Job::Paths&) {
        if (!Pack(sprites, palette, oven.Folder()).Save(oven.Folder())) throw BakeError("cannot be written");
    };
    oven.Bake({{Atlas::indexFile, everything, bakeAtlas}});
}
