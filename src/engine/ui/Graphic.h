#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class Brush;

/// Something that a canvas shows in its object's box.
class Graphic : public Component {
public:
    Color color;
    const Material* material = nullptr;  // null for the plain one
    MaterialParameters parameters;
    bool catchesPointers = true;  // anywhere in its box, however clear it is

    static void Describe(Schema<Graphic>& schema);

    /// The size of a box that fits it. `given` is what the box is known to be, or 0, along each axis.
    virtual Vec2 NaturalSize(Vec2 given) = 0;
    /// The brush already has the opacity of `color`.
    virtual void Paint(Brush& brush, const Rect& area) = 0;
    /// True when it paints only white shapes, which the plain material already shows in any one colour.
    virtual bool PaintsOnlyWhite() { return false; }
};

/// The component if there is one and it is running, or else null.
template <class T>
T* Running(T* component) {
    return component && component->IsRunning() ? component : nullptr;
}
