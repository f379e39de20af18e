#pragma once

#include "engine/content/TypeInfo.h"
#include "engine/scene/Component.h"

/// A registered component class.
struct ComponentType {
    const TypeInfo* info;
    std::unique_ptr<Component> (*create)();
    uint8_t overrides;  // a bit for each `Callback`
    bool addedByCode;   // set by a constant of that name in the class: content need never use it
    int index = 0;      // in the order of registration
};

/// Types share the bits of a `uint64_t` by their index, so a clear bit means none of them.
inline uint64_t ComponentBit(const ComponentType& type) {
    constexpr int bitCount = 64;
    return uint64_t{1} << (type.index % bitCount);
}

const ComponentType* AddComponentType(const ComponentType& type);
std::span<const ComponentType* const> AllComponentTypes();

/// Reports an unknown name, and then gives null.
const ComponentType* ResolveComponentType(Reader& reader, SourcePlace place, std::string_view name);

/// The address that a `FieldInfo` of the component's type counts from.
inline void* WholeObject(Component& component) {
    return dynamic_cast<void*>(&component);
}

inline const void* WholeObject(const Component& component) {
    return dynamic_cast<const void*>(&component);
}
