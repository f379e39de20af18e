#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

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
    /// Whether anything that `NaturalSize` reads differs from the last call.
    virtual bool TakeChanges() = 0;
    /// The brush already has the opacity of `color`.
    virtual void Paint(Brush& brush, const Rect& area) = 0;
    /// True when it paints only white shapes, which the plain material already shows in any one colour.
    virtual bool PaintsOnlyWhite() { return false; }
};

namespace GraphicTypes {

enum class Kind : uint8_t { Unknown, Graphic, Other };
/// By the index of a component type, whether it is a graphic, as far as it is known yet.
inline std::vector<Kind> kinds;
Kind Find(Component& component);

}  // namespace GraphicTypes

/// The component as a graphic, or null. It is cheaper than a `dynamic_cast`, which it makes once a type.
inline Graphic* AsGraphic(Component& component) {
    using namespace GraphicTypes;
    const auto index = static_cast<size_t>(component.Type().index);
    const Kind kind = index < kinds.size() && kinds[index] != Kind::Unknown ? kinds[index] : Find(component);
    return kind == Kind::Graphic ? static_cast<Graphic*>(&component) : nullptr;
}

/// The component if there is one and it is running, or else null.
template <class T>
T* Running(T* component) {
    return component && component->IsRunning() ? component : nullptr;
}
