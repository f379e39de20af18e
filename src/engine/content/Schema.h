#pragma once

// Include this in the source file that defines a `Describe`, not in headers.

#include "engine/base/Ref.h"
#include "engine/content/ReadValue.h"
#include "engine/content/TypeInfo.h"

template <class T>
class Schema;

template <class T>
concept Described = requires(Schema<T>& schema) {
    T::Describe(schema);
};

/// The description of a type, made on first use from a default-constructed probe.
template <class T>
const TypeInfo& DescriptionOf() {
    static const TypeInfo info = [] {
        TypeInfo described;
        described.name = typeName<T>;
        if constexpr (Described<T>) {
            T probe{};
            Schema<T> schema(described, probe, &probe);
            T::Describe(schema);
            described.PlanPlainCopy();
        }
        return described;
    }();
    return info;
}

template <Described T>
void ReadValue(Reader& reader, const YamlNode& node, T& value) {
    DescriptionOf<T>().Read(reader, node, &value);
}

/// The object or component that a scalar names, near the object being read. Defined with the scene graph.
Referable* ResolveTarget(Reader& reader, const YamlNode& node, std::string_view wanted,
                         bool (*fits)(Referable& candidate));

/// An object's name, `outer/inner` to tell two apart, `self` or `none`. The nearest match counts: first
/// among the object's own descendants, then among its parent's, and so on up.
template <class T>
void ReadValue(Reader& reader, const YamlNode& node, Ref<T>& value) {
    const auto fits = [](Referable& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    value = static_cast<T*>(ResolveTarget(reader, node, typeName<T>, fits));
}

template <class T>
void RemapValue(Ref<T>& value, const RefMap& copies) {
    value = Ref<T>(copies.Map(value.GetHandle()));
}

template <Described T>
void RemapValue(T& value, const RefMap& copies) {
    DescriptionOf<T>().Remap(&value, copies);
}

template <class T>
concept Remappable = requires(T& value, const RefMap& copies) {
    RemapValue(value, copies);
};

template <Remappable T>
void RemapValue(std::vector<T>& values, const RefMap& copies) {
    for (T& value : values) RemapValue(value, copies);
}

namespace detail {

template <class V>
bool IsEmpty(const V& value) {
    if constexpr (requires { value.empty(); }) {
        return value.empty();
    } else if constexpr (requires { !value; }) {
        return !value;
    } else {
        return false;
    }
}

template <class T>
bool PointAt(Ref<T>& value, Referable& candidate) {
    value = dynamic_cast<T*>(&candidate);
    return static_cast<bool>(value);
}

template <class V>
constexpr ValueType MakeValueType() {
    ValueType type{};
    type.create = [] {
        return std::shared_ptr<void>(
            new V{}, +[](void* value) { delete static_cast<V*>(value); });
    };
    type.read = [](Reader& reader, const YamlNode& node, void* value) {
        ReadValue(reader, node, *static_cast<V*>(value));
    };
    type.assign = [](void* to, const void* from) { *static_cast<V*>(to) = *static_cast<const V*>(from); };
    type.isEmpty = [](const void* value) { return IsEmpty(*static_cast<const V*>(value)); };
    if constexpr (requires(V & value, const RefMap& copies) { RemapValue(value, copies); }) {
        type.remap = [](void* value, const RefMap& copies) { RemapValue(*static_cast<V*>(value), copies); };
        type.assignPlain = []([[maybe_unused]] void* to, [[maybe_unused]] const void* from) {
            if constexpr (Described<V>) DescriptionOf<V>().CopyPlainFields(to, from);
        };
    } else {
        type.assignPlain = type.assign;
        // NOLINTNEXTLINE(bugprone-sizeof-expression): V may be a pointer, which is copied as one
        if constexpr (std::is_trivially_copyable_v<V>) type.plainBytes = sizeof(V);
    }
    if constexpr (requires(V & value, Referable & candidate) { PointAt(value, candidate); }) {
        type.pointAt = [](void* value, Referable& candidate) {
            return PointAt(*static_cast<V*>(value), candidate);
        };
    }
    if constexpr (std::same_as<V, float> || std::same_as<V, Vec2> || std::same_as<V, Color>) {
        type.blend = [](void* to, const void* from, const void* towards, float t) {
            *static_cast<V*>(to) = Lerp(*static_cast<const V*>(from), *static_cast<const V*>(towards), t);
        };
    }
    return type;
}

}  // namespace detail

template <class V>
inline constexpr ValueType valueTypeOf = detail::MakeValueType<V>();

/// What a type's `static void Describe(Schema<T>&)` fills in. Loading, copying, checking, animation and
/// button wiring all come from this one list.
///
/// Described fields are plain data: clips and copies write them directly, so nothing may rely on a setter.
template <class T>
class Schema {
public:
    Schema(TypeInfo& info, T& probe, const void* whole) : info(info), probe(probe), whole(whole) {}

    template <class V, class Owner>
    FieldInfo& Field(std::string_view name, V Owner::*member) {
        return info.AddField(name, OffsetOf(&(probe.*member)), valueTypeOf<V>, &(probe.*member));
    }

    /// Lets event lists and animation events call a component's method.
    template <class Result, class Owner>
    void Method(std::string_view name, Result (Owner::*method)()) {
        info.methods.push_back({name, nullptr, [method](Component& target, const void*) {
                                    (static_cast<T&>(target).*method)();
                                }});
    }

    /// The argument may be of any type that a field may be; an asset may also be taken as `const T&`.
    template <class Result, class Owner, class Argument>
    void Method(std::string_view name, Result (Owner::*method)(Argument)) {
        using Plain = std::remove_cvref_t<Argument>;
        constexpr bool isAsset = std::derived_from<Plain, Asset>;
        using Stored = std::conditional_t<isAsset, const Plain*, Plain>;
        info.methods.push_back(
            {name, &valueTypeOf<Stored>, [method](Component& target, const void* argument) {
                 const Stored& value = *static_cast<const Stored*>(argument);
                 if constexpr (isAsset) {
                     if (value) (static_cast<T&>(target).*method)(*value);
                 } else {
                     (static_cast<T&>(target).*method)(value);
                 }
             }});
    }

    /// An invariant, checked once all content has been read.
    void Check(void (*check)(const T& value, Problems& problems)) {
        info.checks.push_back([check, offset = OffsetOf(&probe)](const void* object, Problems& problems) {
            check(*reinterpret_cast<const T*>(static_cast<const char*>(object) + offset), problems);
        });
    }

    /// Takes over everything that a base class describes.
    template <class Base>
    void Include() {
        Schema<Base> schema(info, probe, whole);
        Base::Describe(schema);
    }

private:
    size_t OffsetOf(const void* part) const {
        return static_cast<size_t>(static_cast<const char*>(part) - static_cast<const char*>(whole));
    }

    TypeInfo& info;
    T& probe;
    const void* whole;
};
