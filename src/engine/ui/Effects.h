#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Measures.h"

class Brush;
class Graphic;
class Painter;

/// Fades its object and everything below it as one.
class FadeGroup final : public Component {
public:
    float alpha = 1;
    bool catchesPointers = true;  // when off, pointers pass through the whole group

    static void Describe(Schema<FadeGroup>& schema);
};

/// Surrounds the graphics of its object with their own shape in a flat colour.
class Outline final : public Component {
public:
    Color color;
    Vec2 offset{canvasUnitsPerPixel, canvasUnitsPerPixel};  // how far it reaches, to both sides

    static void Describe(Schema<Outline>& schema);

    void Paint(Painter& painter, const Brush& brush, Graphic& graphic, const Rect& area) const;
};
