#pragma once

#include "engine/render/Drawable.h"

/// The root of an interface: lays out and draws the boxes below it, parents first and then in child order.
///
/// On the screen it is `canvasHeight` high, as wide as the window's shape makes it, and centred on its
/// object. In the world it is drawn at its object, shrunk until a canvas pixel matches a world pixel.
class Canvas final : public Drawable {
public:
    Canvas();
    static void Describe(Schema<Canvas>& schema);

    /// Around the object, in canvas units. A canvas in the world is a point.
    Rect Area() const;

    /// Between the window's pixels and the world positions of objects on a screen canvas.
    static Vec2 FromScreen(Vec2 point);
    static Vec2 ToScreen(Vec2 position);

    /// Brings every box up to date: all of them when the canvas changes shape, and otherwise those whose
    /// inputs have changed. It happens by itself when boxes appear, and late in every frame.
    void LayOut();
    /// Has the next `LayOut` lay out every box, after a change that no box is left to tell of.
    void LayOutAllNext() { laidOutArea.reset(); }

    void Draw(Painter& painter) override;

private:
    void OnCreate() override { LayOut(); }

    std::optional<Rect> laidOutArea;
};
