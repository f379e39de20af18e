#pragma once

#include "engine/render/Drawable.h"

struct Sprite;

/// A ribbon through a list of points. Its width and colour change evenly along its length.
class LineRenderer final : public Drawable {
public:
    std::vector<Vec2> points;
    bool worldSpace = true;   // otherwise the points are in the object's own space
    float startWidth = 0.1f;  // in the surface's units, whatever the object's scale
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    const Sprite* sprite = nullptr;  // repeated along the line and stretched across it
    float textureOffset = 0;         // in repeats; raising it moves the sprite towards the start

    static void Describe(Schema<LineRenderer>& schema);

    void SetWidth(float width) { startWidth = endWidth = width; }

    void Draw(Painter& painter) override;

private:
    /// A cut across the ribbon.
    struct Rib {
        Vec2 centre;
        Vec2 side;       // towards the left edge, for a width of 2
        float distance;  // from the start
    };

    void DrawSegment(Painter& painter, const Rib& from, const Rib& to, float length) const;
};
