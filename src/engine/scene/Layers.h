#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/content/Asset.h"

class Reader;
struct YamlNode;
template <class T>
class Schema;

/// A label on an object that rules test for. Making one from its name searches, so keep it in a constant.
class Tag {
public:
    Tag() = default;  // "Untagged"
    explicit Tag(std::string_view name);

    std::string_view Name() const;
    bool operator==(const Tag&) const = default;

private:
    uint8_t index = 0;
};

/// The group an object belongs to for contacts and queries. Keep it in a constant, like a `Tag`.
class Layer {
public:
    static constexpr int maxCount = 64;

    Layer() = default;  // "Default"
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    int Index() const { return index; }
    bool operator==(const Layer&) const = default;

private:
    uint8_t index = 0;
};

/// A set of layers; content writes it as a list of their names.
struct LayerMask {
    uint64_t bits = 0;

    LayerMask() = default;
    LayerMask(Layer layer) : bits(uint64_t{1} << layer.Index()) {}
    LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) Add(layer);
    }

    static LayerMask All() {
        LayerMask mask;
        mask.bits = ~uint64_t{0};
        return mask;
    }

    void Add(Layer layer) { bits |= LayerMask(layer).bits; }
    bool Contains(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    bool empty() const { return bits == 0; }
};

/// Declares a tag, so that a misspelt one is an error. Its value says what it is for.
struct TagDefinition final : Asset {
    static constexpr std::string_view section = "tags";
    static constexpr bool alwaysUsed = true;

    std::string purpose;
};

/// Declares a layer and its row of the contact matrix. Two layers meet when either lists the other.
struct LayerDefinition final : Asset {
    static constexpr std::string_view section = "layers";
    static constexpr bool alwaysUsed = true;

    LayerMask meets;

    static void Describe(Schema<LayerDefinition>& schema);
};

void ReadValue(Reader& reader, const YamlNode& node, Tag& tag);
void ReadValue(Reader& reader, const YamlNode& node, Layer& layer);
void ReadValue(Reader& reader, const YamlNode& node, LayerMask& mask);
void ReadValue(Reader& reader, const YamlNode& node, TagDefinition& definition);
