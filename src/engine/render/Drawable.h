#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class Painter;

/// What a drawable is drawn on, and so what its coordinates mean.
enum class Surface {
    World,   // world units, seen through a camera and graded
    Screen,  // canvas units from the centre of the window, y up; above the whole world and never graded
};

/// The window's height in canvas units. Its width follows from its shape.
inline constexpr float canvasHeight = 1080;

/// The size of one pixel of the art, in a surface's units.
float ArtPixel(Surface surface);

/// Back to front.
enum class SortingLayer { Backdrop, Scenery, Default, Terrain, Effects, Foreground, Interface };

/// A component that shows something. Every running one is drawn, with nothing to register: by sorting layer,
/// then by sorting order, then in the order the objects were made.
class Drawable : public Component {
public:
    Surface surface = Surface::World;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    const Material* material = nullptr;  // null for the plain `sprite` material
    MaterialParameters parameters;       // for this drawable alone, whichever material it has

    static void Describe(Schema<Drawable>& schema);

    /// The painter comes with this drawable's material and no clip. Frames may go undrawn, so this must
    /// change nothing that the game can see.
    virtual void Draw(Painter& painter) = 0;
};
