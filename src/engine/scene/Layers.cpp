/*
 * Swaps the names of tags and layers for one-byte indices, so that comparing them or testing a
 * mask needs no text. Each kind has its own table, which grows when code constructs a `Tag` or
 * `Layer` from a new name. Content goes through `ReadDeclared` instead, which accepts only names
 * with a definition.
 */
#include "engine/scene/Layers.h"

#include <deque>

#include "engine/base/Log.h"
#include "engine/content/Schema.h"

namespace {

/// Gives each name a small number for the life of the process.
class NameTable {
public:
    // The first name gets index 0, the index of a default `Tag` or `Layer`.
    NameTable(std::string_view first, size_t capacity) : names{std::string(first)}, capacity(capacity) {}

    bool HasRoomFor(std::string_view name) const {
        // `Find` gives `names.size()` for a missing name, so a known name still has room in a full
        // table.
        return names.size() < capacity || Find(name) < names.size();
    }
    std::string_view NameOf(uint8_t index) const { return names[index]; }

    uint8_t IndexOf(std::string_view name) {
        if (!HasRoomFor(name)) Log::Fatal("too many tags or layers");
        const size_t index = Find(name);
        if (index == names.size()) names.emplace_back(name);
        return static_cast<uint8_t>(index);
    }

private:
    size_t Find(std::string_view name) const { return std::ranges::find(names, name) - names.begin(); }

    // A deque leaves its elements where they are when it grows at the end, so views from `NameOf`
    // stay valid. In a vector, short strings would move.
    std::deque<std::string> names;
    size_t capacity;
};

NameTable& TagNames() {
    // Built on first use, so a constant in another file can look up its name during static
    // initialization.
    static NameTable table("Untagged", UINT8_MAX);
    return table;
}

NameTable& LayerNames() {
    // With 64 names the indices run from 0 to 63, one for each bit of a `LayerMask`.
    static NameTable table("Default", Layer::maxCount);
    return table;
}

template <class Definition, class Value>
void ReadDeclared(Reader& reader, const YamlNode& node, const NameTable& table, Value& value) {
    const Asset* definition = reader.Resolve(Definition::section, node);
    // Tested before the value is made, because `IndexOf` ends the process when the table is full,
    // while content should get an error with its place.
    if (definition && !table.HasRoomFor(definition->name)) {
        return reader.Error(node.place, "there are too many {}", Definition::section);
    }
    value = definition ? Value(definition->name) : Value();
}

}  // namespace

Tag::Tag(std::string_view name) : index(TagNames().IndexOf(name)) {}

std::string_view Tag::Name() const {
    return TagNames().NameOf(index);
}

Layer::Layer(std::string_view name) : index(LayerNames().IndexOf(name)) {}

std::string_view Layer::Name() const {
    return LayerNames().NameOf(index);
}

void LayerDefinition::Describe(Schema<LayerDefinition>& schema) {
    schema.Field("meets", &LayerDefinition::meets);
}

void ReadValue(Reader& reader, const YamlNode& node, Tag& tag) {
    ReadDeclared<TagDefinition>(reader, node, TagNames(), tag);
}

void ReadValue(Reader& reader, const YamlNode& node, Layer& layer) {
    ReadDeclared<LayerDefinition>(reader, node, LayerNames(), layer);
}

void ReadValue(Reader& reader, const YamlNode& node, LayerMask& mask) {
    std::vector<Layer> layers;
    ReadValue(reader, node, layers);
    mask = {};
    for (const Layer layer : layers) mask.Add(layer);
}

void ReadValue(Reader& reader, const YamlNode& node, TagDefinition& definition) {
    ReadValue(reader, node, definition.purpose);
}
