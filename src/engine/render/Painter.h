#pragma once

#include <array>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Pose.h"

class MaterialParameters;
class Texture;
struct DrawList;
struct Material;
struct Sprite;

/// What a quad shows: a sprite, a texture, or with neither, plain white.
struct Picture {
    const Sprite* sprite = nullptr;
    const Texture* texture = nullptr;

    Picture() = default;
    Picture(const Sprite* sprite) : sprite(sprite) {}
    Picture(const Texture* texture) : texture(texture) {}

    /// In pixels; plain white is one pixel.
    Vec2 Size() const;
};

/// A corner of a quad.
struct Vertex {
    Vec2 position;  // on the surface being painted
    Vec2 texel;     // in pixels from the picture's top-left corner, y down
    Color color;    // multiplies the picture
};

/// Corners in order around the edge, either way round. Repeat the last one for a triangle.
using Quad = std::array<Vertex, 4>;

/// An upright quad that shows the part `texels` of a picture, whose `min` is its top-left corner.
/// The corners come as bottom left, bottom right, top right, top left.
constexpr Quad MakeQuad(const Rect& area, const Rect& texels, Color color = {}) {
    return {{{area.min, {texels.min.x, texels.max.y}, color},
             {{area.max.x, area.min.y}, texels.max, color},
             {area.max, {texels.max.x, texels.min.y}, color},
             {{area.min.x, area.max.y}, texels.min, color}}};
}

/// A quad given in the space of `pose`, moved to the space that the pose is placed in.
inline Quad PlaceQuad(Quad quad, const Pose& pose) {
    for (Vertex& corner : quad) corner.position = pose.Apply(corner.position);
    return quad;
}

/// The nearest point of a square grid.
inline Vec2 RoundToSteps(Vec2 point, float step) {
    return Vec2{std::round(point.x / step), std::round(point.y / step)} * step;
}

/// What drawables paint with. Later quads cover earlier ones, and those out of view are dropped. Quads in a
/// row that share a texture, a material, its parameters and a clip make one draw call; all the sprites of an
/// atlas page share a texture.
class Painter {
public:
    /// Paints the latest pass of `list`.
    explicit Painter(DrawList& list);

    /// The part of the surface that can be seen.
    const Rect& View() const { return view; }
    /// The height of one pixel of the target, in the surface's units.
    float PixelSize() const { return pixelSize; }

    /// Null gives the plain `sprite` material. The parameters are copied.
    void SetMaterial(const Material* material, const MaterialParameters* parameters = nullptr);
    /// Nothing is drawn outside this part of the surface.
    void SetClip(const std::optional<Rect>& clip);

    void Draw(Picture picture, const Quad& quad);
    /// A whole sprite with its pivot at `pose`; at scale 1, `pixelsPerUnit` of its pixels make one unit.
    void Draw(const Sprite& sprite, const Pose& pose, Color color = {});
    /// Fills `area`, given in the space of `pose`, with copies of a sprite. One has its bottom left at
    /// `start`.
    void DrawTiled(const Sprite& sprite, const Pose& pose, const Rect& area, Vec2 start, Color color = {});

    /// The smallest rectangle in the space of `pose` that holds the view.
    Rect ViewFrom(const Pose& pose) const;

private:
    void AddToBatch(const Texture& texture);

    DrawList& list;
    Rect view;
    float pixelSize;
    Rect visible;  // the view within the clip
    const Material* material = nullptr;
    int parameters = -1;  // see `DrawList::Batch`
};
