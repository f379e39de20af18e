#pragma once

#include <span>
#include <string_view>

class Referable;
struct ValueType;

/// Something that a clip can key but that is no described field, because changing it has consequences.
struct Property {
    std::string_view name;
    const ValueType* type;
    void (*get)(const Referable& target, void* value);
    void (*set)(Referable& target, const void* value);
};

/// `position`, `rotation`, `scale` and `active`.
std::span<const Property> ObjectProperties();
/// A component's `enabled`.
const Property& EnabledProperty();
