/*
 * Reads materials from YAML and stores shader parameters as named groups of four floats.
 * ReadParameter turns a colour, number or list into such a group, and Set overwrites the entry of
 * that name or adds one.
 */
#include "engine/render/Material.h"

#include <cctype>
#include <set>

#include "engine/base/Files.h"
#include "engine/content/Schema.h"

namespace {

std::string_view Intern(std::string_view name) {
    static std::set<std::string, std::less<>> names;
    // Elements of a std::set stay where they are as others are added, and none is removed here, so
    // the views handed out remain valid.
    const auto known = names.find(name);
    return known != names.end() ? *known : *names.emplace(name).first;
}

bool IsColor(const YamlNode& node) {
    const std::string& text = (node.children.empty() ? node : node.children.front()).text;
    // A list is judged by its first item. Empty text is no colour, as text[0] is then the
    // terminating zero.
    return text.starts_with('#') || std::isalpha(static_cast<unsigned char>(text[0]));
}

MaterialParameters::Value ReadParameter(Reader& reader, const YamlNode& node) {
    MaterialParameters::Value value{};
    if (IsColor(node)) {
        Color color;
        ReadValue(reader, node, color);
        value = {color.r, color.g, color.b, color.a};
    } else if (!node.IsList()) {
        // Slots that are not filled stay 0, so 0.5 becomes {0.5, 0, 0, 0}.
        ReadValue(reader, node, value[0]);
    } else if (node.children.size() < 2 || node.children.size() > value.size()) {
        // Empty lists end up here too. The zeros are still returned, and the caller sets them.
        reader.Error(node.place, "a vector has two to four numbers");
    } else {
        for (size_t i = 0; i < node.children.size(); ++i) ReadValue(reader, node.children[i], value[i]);
    }
    return value;
}

}  // namespace

void MaterialParameters::Set(std::string_view name, Value value) {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    if (entry != entries.end()) {
        entry->value = value;
    } else {
        // Entries stay in the order they were first set, and operator== compares them in that
        // order.
        entries.push_back({Intern(name), value});
    }
}

const MaterialParameters::Value* MaterialParameters::Find(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry != entries.end() ? &entry->value : nullptr;
}

void Material::Describe(Schema<Material>& schema) {
    schema.Field("shader", &Material::shader).Required();
    schema.Field("parameters", &Material::parameters);
}

void ReadValue(Reader& reader, const YamlNode& node, MaterialParameters& parameters) {
    if (!reader.Expect(node, YamlNode::Kind::Map)) return;
    // A map replaces all earlier values, while a node of another kind leaves them alone.
    parameters.Clear();
    for (const YamlNode& entry : node.children) parameters.Set(entry.key, ReadParameter(reader, entry));
}

void ReadValue(Reader& reader, const YamlNode& node, ShaderSource& source) {
    const std::filesystem::path path = reader.ResolveFile(node);
    if (!path.empty()) source = {path.string(), ReadFile(path).value_or("")};
}
