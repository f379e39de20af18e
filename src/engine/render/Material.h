#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/content/Asset.h"

class Reader;
struct YamlNode;
template <class T>
class Schema;

/// Values for a shader's uniforms, by name. Names that the shader does not have are ignored.
class MaterialParameters {
public:
    using Value = std::array<float, 4>;

    void Set(std::string_view name, Value value);
    void Set(std::string_view name, float value) { Set(name, Value{value}); }
    void Set(std::string_view name, Vec2 value) { Set(name, Value{value.x, value.y}); }
    void Set(std::string_view name, Color value) { Set(name, Value{value.r, value.g, value.b, value.a}); }

    /// For a `vec4` that the shader hands to `Tiled`.
    void SetTiling(std::string_view name, Vec2 scale, Vec2 offset = {}) {
        Set(name, Value{scale.x, scale.y, offset.x, offset.y});
    }

    /// Null when it has not been set.
    const Value* Find(std::string_view name) const;
    void Clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    bool operator==(const MaterialParameters&) const = default;

private:
    struct Entry {
        std::string_view name;  // lives as long as the program, so copies allocate no text
        Value value;

        bool operator==(const Entry&) const = default;
    };

    std::vector<Entry> entries;
};

/// A file of GLSL, read when content loads.
struct ShaderSource {
    std::string path;
    std::string text;

    bool empty() const { return path.empty(); }
};

/// A fragment shader and the authored values of its parameters.
struct Material final : Asset {
    static constexpr std::string_view section = "materials";
    static constexpr std::string_view plainName = "sprite";           // for whatever names no other
    static constexpr std::string_view silhouetteName = "silhouette";  // a picture's shape in one colour

    ShaderSource shader;
    MaterialParameters parameters;

    static void Describe(Schema<Material>& schema);
};

/// Values for everything drawn with a material, until the engine ends. They hold over the authored ones,
/// and a drawable's own hold over them.
MaterialParameters& SharedParameters(const Material& material);

/// A map from names to a number, a list of two to four numbers, or a colour.
void ReadValue(Reader& reader, const YamlNode& node, MaterialParameters& parameters);
void ReadValue(Reader& reader, const YamlNode& node, ShaderSource& source);
