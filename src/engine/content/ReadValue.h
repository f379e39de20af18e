#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Names.h"
#include "engine/base/Ref.h"
#include "engine/content/Reader.h"

// How each type is written in content. To teach the loader another type, declare a `ReadValue` beside it;
// if it holds a `Ref`, declare a `RemapValue(T&, const RefMap&)` too. A struct with a `Describe` needs
// neither.

void ReadValue(Reader& reader, const YamlNode& node, bool& value);
void ReadValue(Reader& reader, const YamlNode& node, int& value);
void ReadValue(Reader& reader, const YamlNode& node, float& value);
void ReadValue(Reader& reader, const YamlNode& node, std::string& value);
/// `[x, y]`
void ReadValue(Reader& reader, const YamlNode& node, Vec2& value);
/// `[left, bottom, right, top]`
void ReadValue(Reader& reader, const YamlNode& node, Rect& value);
/// A palette name, `white` (no tint), `clear`, `"#rrggbb"`, `"#rrggbbaa"`, `[r, g, b, a]` or `[name, a]`.
void ReadValue(Reader& reader, const YamlNode& node, Color& value);

/// The index in `names` of the name that a scalar gives; `fallback` after an error.
int ReadChoice(Reader& reader, const YamlNode& node, std::string_view noun,
               std::span<const std::string_view> names, int fallback);

/// Reports a node that is not a list of `count` values.
bool ExpectCount(Reader& reader, const YamlNode& node, size_t count);

template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(Reader& reader, const YamlNode& node, Enum& value) {
    value =
        static_cast<Enum>(ReadChoice(reader, node, typeName<Enum>, enumNames<Enum>, static_cast<int>(value)));
}

template <std::derived_from<Asset> T>
void ReadValue(Reader& reader, const YamlNode& node, const T*& value) {
    const Asset* asset = reader.Resolve(T::section, node);
    value = dynamic_cast<const T*>(asset);
    if (asset && !value) reader.Error(node.place, "'{}' is not of the type {}", asset->name, typeName<T>);
}

template <class T>
void ReadValue(Reader& reader, const YamlNode& node, std::optional<T>& value) {
    value.reset();
    if (!node.IsNone()) ReadValue(reader, node, value.emplace());
}

/// Whether a `T` names an asset or an object.
template <class T>
inline constexpr bool isReference = std::is_pointer_v<T>;
template <class T>
inline constexpr bool isReference<Ref<T>> = true;

template <class T>
void ReadValue(Reader& reader, const YamlNode& node, std::vector<T>& values) {
    if (!reader.Expect(node, YamlNode::Kind::List)) return;
    values.clear();
    values.resize(node.children.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const YamlNode& item = node.children[i];
        // A list that may have gaps holds optionals, so rules can trust every other one.
        if (isReference<T> && item.IsNone()) reader.Error(item.place, "this list cannot hold 'none'");
        ReadValue(reader, item, values[i]);
    }
}

template <class T, size_t count>
void ReadValue(Reader& reader, const YamlNode& node, std::array<T, count>& values) {
    if (!ExpectCount(reader, node, count)) return;
    for (size_t i = 0; i < count; ++i) ReadValue(reader, node.children[i], values[i]);
}

template <class T>
void ReadValue(Reader& reader, const YamlNode& node, Curve<T>& curve) {
    if (!reader.Expect(node, YamlNode::Kind::Map)) return;
    curve = {};
    for (const YamlNode& entry : node.children) {
        if (entry.key == "smooth") {
            ReadValue(reader, entry, curve.smooth);
            continue;
        }
        auto& key = curve.keys.emplace_back();
        ReadValue(reader, entry.WithText(entry.key), key.time);
        ReadValue(reader, entry, key.value);
    }
    std::ranges::stable_sort(curve.keys, {}, &Curve<T>::Key::time);
}
