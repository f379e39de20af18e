/*
 * Draws sheets on which the sprites of a folder can be looked over at once. Sprites are grouped by
 * folder, laid out in rows measured in sprite pixels, and then stamped from the atlas at three
 * times their size on a sheet that the layout has sized.
 */
#include "playtest/ContactSheets.h"

#include "engine/content/Content.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

namespace {

constexpr int zoom = 3;
constexpr int gap = 3;                          // sprite pixels
constexpr int usualWidth = 480;                 // sprite pixels
constexpr Pixel paper{0x2f, 0x29, 0x40, 0xff};  // not of the palette, so every colour shows on it

struct Placed {
    const Sprite* sprite;
    int x;
    int y;
};

void Stamp(Bitmap& sheet, const Placed& placed, const Atlas& atlas) {
    const auto place = atlas.places.find(placed.sprite->name);
    // A sprite that the atlas lacks keeps its place, which stays empty.
    if (place == atlas.places.end()) return;
    const auto [page, left, top] = place->second;
    for (int y = 0; y < placed.sprite->height * zoom; ++y) {
        for (int x = 0; x < placed.sprite->width * zoom; ++x) {
            // Whole division turns each atlas pixel into a block of 3 by 3; transparent ones leave
            // the paper showing.
            const Pixel pixel = atlas.pages[page].At(left + x / zoom, top + y / zoom);
            if (pixel.a > 0) sheet.At(placed.x * zoom + x, placed.y * zoom + y) = pixel;
        }
    }
}

Bitmap SheetOf(const std::vector<const Sprite*>& sprites, const Atlas& atlas) {
    // Wide enough for the widest sprite with a gap on each side, so none overflows its row. The
    // list must not be empty.
    const int width = std::max(usualWidth, std::ranges::max(sprites, {}, &Sprite::width)->width + 2 * gap);
    std::vector<Placed> layout;
    int x = gap;
    int rowTop = gap;
    int height = 0;
    for (const Sprite* sprite : sprites) {
        if (x + sprite->width + gap > width) {
            x = gap;
            // `height` is the lowest edge so far plus a gap: after sprites 16 and 24 high at top
            // 3, the next row starts at 30.
            rowTop = height;
        }
        layout.push_back({sprite, x, rowTop});
        x += sprite->width + gap;
        height = std::max(height, rowTop + sprite->height + gap);
    }

    Bitmap sheet(width * zoom, height * zoom, paper);
    for (const Placed& placed : layout) Stamp(sheet, placed, atlas);
    return sheet;
}

}  // namespace

std::map<std::string, Bitmap> ContactSheets(const Content& content, const Atlas& atlas) {
    std::map<std::string, std::vector<const Sprite*>> byFolder;
    for (const Sprite* sprite : content.All<Sprite>()) {
        const std::filesystem::path file = *content.PlaceOf(Sprite::section, sprite->name).file;
        // Only the last folder name counts, so folders of the same name share a sheet.
        byFolder[file.parent_path().filename()].push_back(sprite);
    }
    std::map<std::string, Bitmap> sheets;
    for (const auto& [folder, sprites] : byFolder) sheets["sprites_" + folder] = SheetOf(sprites, atlas);
    return sheets;
}
