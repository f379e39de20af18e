#pragma once

#include <memory>

class Reader;
class Referable;
class RefMap;
struct YamlNode;

/// What the engine can do with a value of one C++ type without knowing that type.
struct ValueType {
    std::shared_ptr<void> (*create)();
    void (*read)(Reader& reader, const YamlNode& node, void* value);
    void (*assign)(void* to, const void* from);
    /// Assigns only the parts that hold no reference to an object.
    void (*assignPlain)(void* to, const void* from);
    /// Its size if copying its bytes does all that `assignPlain` does, and otherwise 0.
    size_t plainBytes;
    /// Points the value's references at copies; null when the type holds none.
    void (*remap)(void* value, const RefMap& copies);
    /// Points a `Ref` at the candidate, and says whether that fits; null for every other type.
    bool (*pointAt)(void* value, Referable& candidate);
    /// Null when the type has nothing between two values.
    void (*blend)(void* to, const void* from, const void* towards, float t);
    bool (*isEmpty)(const void* value);
};

/// A value read from content, of a type known only to its `ValueType`: a call's argument, a clip's key.
struct BoxedValue {
    const ValueType* type = nullptr;
    std::shared_ptr<void> data;

    static BoxedValue Read(Reader& reader, const YamlNode& node, const ValueType& type) {
        BoxedValue value{&type, type.create()};
        type.read(reader, node, value.data.get());
        return value;
    }
};
