#pragma once

#include "engine/render/Drawable.h"

struct Sprite;

/// A backdrop layer that seems far away. It lies at its object's position when the camera does too.
class Parallax final : public Drawable {
public:
    const Sprite* sprite = nullptr;
    Color color;
    Vec2 factor{0.5f, 0.5f};  // how fast it passes the camera: 0 like the sky, 1 like the ground
    bool repeat = true;       // endlessly to the left and right
    float drift = 0;          // units a second to the right

    Parallax() { sortingLayer = SortingLayer::Backdrop; }
    static void Describe(Schema<Parallax>& schema);

    void Draw(Painter& painter) override;
};
