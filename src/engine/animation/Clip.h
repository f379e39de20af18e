#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/ValueType.h"

struct ComponentType;
struct FieldInfo;
struct MethodInfo;
struct Property;

/// A stretch of animation. It names its objects, so any animator whose tree has them can play it.
struct Clip final : Asset {
    static constexpr std::string_view section = "clips";

    /// How a track gets from one key to the next.
    enum class Ease { linear, smooth, in, out, step };

    /// A key's value or a call's argument.
    struct Value {
        BoxedValue boxed;
        int reference = -1;  // in `references`, when the value names an object
    };

    /// A value that names an object, and so differs from one animator to the next.
    struct Reference {
        std::string object;
        const ValueType* type;
    };

    struct Key {
        float time;
        Value value;
    };

    /// One thing that changes. With neither a property nor a field, it is the sprite that the object shows.
    struct Track {
        std::string object;
        const ComponentType* component = nullptr;
        const Property* property = nullptr;
        const FieldInfo* field = nullptr;
        Ease ease = Ease::step;
        std::vector<Key> keys;  // by rising time
    };

    /// A method that a call may mean. Without a component it is the object's own `SetActive`.
    struct Callee {
        const ComponentType* component = nullptr;
        const MethodInfo* method = nullptr;
    };

    struct Call {
        float time;
        std::string object;
        std::string text;             // as written, for messages
        std::vector<Callee> callees;  // the object must have exactly one of them
        Value argument;
    };

    float length = 0;  // seconds
    bool loop = false;
    const Clip* next = nullptr;
    std::vector<Track> tracks;
    std::vector<Call> calls;  // by rising time
    std::vector<Reference> references;
};

void ReadValue(Reader& reader, const YamlNode& node, Clip& clip);
