#include "engine/render/SpriteTextures.h"

#include "engine/base/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

SpriteTextures::SpriteTextures(Atlas atlas, size_t spriteCount)
    : placesByName(std::move(atlas.places)), places(spriteCount) {
    white.Edit() = Bitmap(1, 1, Pixel::From(Color::white));
    for (Bitmap& page : atlas.pages) pages.emplace_back().Edit() = std::move(page);
}

SpriteTextures::Place SpriteTextures::Locate(const Picture& picture) {
    if (!picture.sprite) return {picture.texture ? picture.texture : &white};
    const auto index = static_cast<size_t>(picture.sprite->index);
    if (index >= places.size()) places.resize(index + 1);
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
    return {&pages[place.page], {static_cast<float>(place.x), static_cast<float>(place.y)}};
}
