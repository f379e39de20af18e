#pragma once

#include <deque>
#include <optional>

#include "engine/base/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"

struct Picture;
struct Sprite;

/// The baked atlas as textures, and where in them each sprite lies.
class SpriteTextures {
public:
    struct Place {
        const Texture* texture = nullptr;  // null for a sprite that has not been baked
        Vec2 corner;                       // of the picture, in pixels from the texture's top left
        /// For a sprite, where it is not clear, in its own pixels from its top left, with one pixel to spare
        /// all round: a quad cut down to this shows the same, as filtering reaches only one pixel further.
        std::optional<Rect> content;
    };

    SpriteTextures(Atlas atlas, size_t spriteCount);

    Place Locate(const Picture& picture);

private:
    Place LookUp(const Sprite& sprite) const;

    Texture white;
    std::deque<Texture> pages;
    decltype(Atlas::places) placesByName;
    std::vector<std::optional<Place>> places;  // by sprite index, filled on first use
};
