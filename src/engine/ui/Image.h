#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

struct Sprite;

/// A sprite in a box, or without one, a plain colour.
class Image final : public Graphic {
public:
    enum class Fit {
        Stretch,     // fills the box; a sprite with a border keeps its corners and edges at their own size
        Tile,        // the same, but repeats from the bottom left instead of stretching
        KeepAspect,  // as large as fits, in the middle
        Natural,     // at its own size, in the middle
    };
    /// Where the filled part grows from. The last two sweep round from the top.
    enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    const Sprite* sprite = nullptr;
    Fit fit = Fit::Stretch;
    float scale = 1;  // of the sprite's pixels, wherever they have their own size
    float fill = 1;   // the part that shows, from 0 to 1
    FillFrom fillFrom = FillFrom::Left;

    static void Describe(Schema<Image>& schema);

    Vec2 NaturalSize(Vec2 given) override;
    bool TakeChanges() override;
    void Paint(Brush& brush, const Rect& area) override;

private:
    Vec2 measuredSize;
};

/// Shows a picture that is made while the game runs: a video, or what a camera sees.
class TextureView final : public Graphic {
public:
    Ref<const Texture> texture;  // without one, it shows its plain colour
    bool keepAspect = true;
    bool crop =
        false;  // keeping its shape, it fills the box and loses what overflows, instead of fitting inside

    static void Describe(Schema<TextureView>& schema);

    Vec2 NaturalSize(Vec2 given) override;
    bool TakeChanges() override;
    void Paint(Brush& brush, const Rect& area) override;

private:
    Vec2 measuredSize;
};
