/*
 * Turns the baked atlas pages into textures and tells `Painter` where a picture lies in them.
 * `Locate` finds a sprite by name once, scans its pixels for what is not clear, and from then on
 * answers from a table by sprite index. Places point into `white` and `pages`, so they hold only
 * as long as this object.
 */
#include "engine/render/SpriteTextures.h"

#include "engine/base/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

SpriteTextures::SpriteTextures(Atlas atlas, size_t spriteCount)
    : placesByName(std::move(atlas.places)), places(spriteCount) {
    white.Edit() = Bitmap(1, 1, Pixel::From(Color::white));
    for (Bitmap& page : atlas.pages) pages.emplace_back().Edit() = std::move(page);
}

namespace {

/// Of no size for a picture that is clear all over.
Rect ContentOf(const Bitmap& page, int left, int top, int width, int height) {
    int minX = width;
    int minY = height;
    int maxX = -1;
    int maxY = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (page.At(left + x, top + y).a == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // `Painter` drops an evenly shown sprite of this kind, as no part of a quad meets a rectangle
    // without size.
    if (maxX < 0) return {};
    constexpr float spare = 1;
    // Opaque columns 3 to 5 give 2 to 7, the end being exclusive. The spare pixel may reach past
    // the sprite, to -1 for instance; `Painter` clamps the cut to the quad.
    return {{static_cast<float>(minX) - spare, static_cast<float>(minY) - spare},
            {static_cast<float>(maxX + 1) + spare, static_cast<float>(maxY + 1) + spare}};
}

}  // namespace

SpriteTextures::Place SpriteTextures::Locate(const Picture& picture) {
    // No `content` is set here, so `Painter` draws such quads uncut.
    if (!picture.sprite) return {picture.texture ? picture.texture : &white};
    const auto index = static_cast<size_t>(picture.sprite->index);
    if (index >= places.size()) places.resize(index + 1);
    // A sprite that was not found is remembered too, so its error is logged once rather than at
    // each draw.
    if (!places[index]) places[index] = LookUp(*picture.sprite);
    return *places[index];
}

SpriteTextures::Place SpriteTextures::LookUp(const Sprite& sprite) const {
    const auto found = placesByName.find(sprite.name);
    if (found == placesByName.end()) {
        Log::Error("The sprite '{}' has not been baked", sprite.name);
        return {};
    }
    const Atlas::Place& place = found->second;
    const Texture& page = pages[place.page];
    return {&page,
            {static_cast<float>(place.x), static_cast<float>(place.y)},
            ContentOf(page.Pixels(), place.x, place.y, sprite.width, sprite.height)};
}
