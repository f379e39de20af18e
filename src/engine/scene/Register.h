#pragma once

// For the one file in each subsystem that registers its components, records and sections.

#include "engine/content/Sections.h"
#include "engine/scene/ComponentType.h"

namespace detail {

template <class Method, class... Args>
concept Inherited = std::same_as<Method, void (Component::*)(Args...)>;

/// A private override cannot be named here, which tells just as well that there is one.
// clang-format off
template <class T>
constexpr uint8_t OverriddenCallbacks() {
    const bool inherited[] = {
        requires { { &T::OnFirstFrame } -> Inherited; },
        requires { { &T::OnFrame } -> Inherited; },
        requires { { &T::OnLateFrame } -> Inherited; },
        requires { { &T::OnMoved } -> Inherited; },
        requires { { &T::OnTriggerBegin } -> Inherited<Collider&>; },
        requires { { &T::OnTriggerStay } -> Inherited<Collider&>; },
        requires { { &T::OnTriggerEnd } -> Inherited<Collider&>; },
    };
    static_assert(std::size(inherited) == enumCount<Callback>);
    uint8_t bits = 0;
    for (int i = 0; i < enumCount<Callback>; ++i) bits |= inherited[i] ? 0 : 1 << i;
    return bits;
}
// clang-format on

template <class T>
concept AddedByCode = T::addedByCode;

template <class T>
void RegisterComponent() {
    if (componentTypeOf<T>) return;
    componentTypeOf<T> = AddComponentType({.info = &DescriptionOf<T>(),
                                           .create = [] { return std::unique_ptr<Component>(new T); },
                                           .overrides = OverriddenCallbacks<T>(),
                                           .addedByCode = AddedByCode<T>});
    componentBitOf<T> = ComponentBit(*componentTypeOf<T>);
}

}  // namespace detail

/// Makes components known to content by their class names. Registering one again does nothing.
template <std::derived_from<Component>... Types>
void RegisterComponents() {
    (detail::RegisterComponent<Types>(), ...);
}

/// The sections `tags`, `layers`, `fragments`, `templates` and `scenes`.
void RegisterSceneTypes();
