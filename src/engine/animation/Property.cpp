/*
 * Builds the properties that clips key through getters and setters instead of fields. Values pass
 * as untyped pointers, so the caller must hand over storage of the property's own `type`.
 */
#include "engine/animation/Property.h"

#include "engine/content/Schema.h"
#include "engine/scene/Component.h"

namespace {

// The accessors are template arguments, so the lambdas capture nothing and can become the plain
// function pointers that Property holds.
template <class Target, class V, V (Target::*get)() const, void (Target::*set)(V)>
constexpr Property MakeProperty(std::string_view name) {
    return {name, &valueTypeOf<V>,
            [](const Referable& target, void* value) {
                *static_cast<V*>(value) = (static_cast<const Target&>(target).*get)();
            },
            [](Referable& target, const void* value) {
                (static_cast<Target&>(target).*set)(*static_cast<const V*>(value));
            }};
}

}  // namespace

std::span<const Property> ObjectProperties() {
    using Object = SceneObject;
    // Static, because tracks and channels keep pointers to these entries and channels compare them
    // by address.
    static constexpr Property properties[] = {
        MakeProperty<Object, Vec2, &Object::LocalPosition, &Object::SetLocalPosition>("position"),
        MakeProperty<Object, float, &Object::LocalRotation, &Object::SetLocalRotation>("rotation"),
        MakeProperty<Object, Vec2, &Object::LocalScale, &Object::SetLocalScale>("scale"),
        MakeProperty<Object, bool, &Object::IsActiveSelf, &Object::SetActive>("active"),
    };
    return properties;
}

const Property& EnabledProperty() {
    static constexpr Property enabled =
        MakeProperty<Component, bool, &Component::IsEnabled, &Component::SetEnabled>("enabled");
    return enabled;
}
