#pragma once

#include "engine/render/Drawable.h"

struct Sprite;

/// Shows a sprite with its pivot at the object's position.
class SpriteRenderer final : public Drawable {
public:
    const Sprite* sprite = nullptr;
    Color color;
    bool flipX = false;  // about the pivot; children are not flipped
    bool flipY = false;
    Vec2 tiledSize;  // in units; when set, the sprite is repeated to fill this size

    static void Describe(Schema<SpriteRenderer>& schema);

    void Draw(Painter& painter) override;
};
