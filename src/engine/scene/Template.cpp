/*
 * Turns authored YAML into the object trees that templates hold. A first pass builds the objects
 * and attaches their components, noting each component with its node; a second reads the component
 * fields, once every object they may name exists. Scenes are wrapped to take the same path, while
 * fragments are only checked for being maps.
 */
#include "engine/scene/Template.h"

#include "engine/content/ReadValue.h"
#include "engine/scene/ComponentType.h"

/// Reads a tree of objects in two passes, so that a field may name any object of the tree.
class TreeReader {
public:
    explicit TreeReader(Reader& reader) : reader(reader) {}

    void Read(const YamlNode& node, SceneObject& root) {
        Build(node, root);
        for (const auto& [component, fields] : unread) ReadFields(*component, *fields);
        reader.object = nullptr;
    }

private:
    enum class Key { extends, position, rotation, scale, active, tag, layer, children };

    void Build(const YamlNode& node, SceneObject& object) {
        object.name = node.key;
        // Points at itself here. `World::CopyTree` hands the value on, so a copy, even one made
        // from another copy, refers to the template's object.
        object.authored = &object;
        if (!reader.Expect(node, YamlNode::Kind::Map)) return;
        for (const YamlNode& entry : node.children) {
            // A capital first letter marks a component type, so `Position` would be looked up as a
            // component while `position` is a property. The cast is needed because `std::isupper`
            // is undefined for negative values.
            if (!entry.key.empty() && std::isupper(static_cast<unsigned char>(entry.key.front()))) {
                AddComponent(entry, object);
            } else {
                ReadProperty(entry, object);
            }
        }
    }

    void ReadProperty(const YamlNode& entry, SceneObject& object) {
        const int key = ReadChoice(reader, entry.WithText(entry.key), "object key", enumNames<Key>, 0);
        switch (static_cast<Key>(key)) {
            case Key::extends: break;  // already merged in
            case Key::position: return ReadValue(reader, entry, object.local.position);
            case Key::scale: return ReadValue(reader, entry, object.local.scale);
            case Key::active: return ReadValue(reader, entry, object.activeSelf);
            case Key::tag: return ReadValue(reader, entry, object.tag);
            case Key::layer: return ReadValue(reader, entry, object.layer);
            case Key::children: return AddChildren(entry, object);
            case Key::rotation:
                ReadValue(reader, entry, object.local.rotation);
                // The pose keeps the direction beside the angle, so both must be set together: 90
                // degrees gives (0, 1).
                object.local.right = Vec2::FromAngle(object.local.rotation);
        }
    }

    void AddChildren(const YamlNode& children, SceneObject& parent) {
        if (!reader.Expect(children, YamlNode::Kind::Map)) return;
        for (const YamlNode& entry : children.children) {
            if (entry.IsNone()) continue;
            SceneObject& child = *parent.children.emplace_back(new SceneObject(entry.key));
            child.parent = &parent;
            Build(entry, child);
        }
    }

    void AddComponent(const YamlNode& entry, SceneObject& object) {
        const ComponentType* type = ResolveComponentType(reader, entry.place, entry.key);
        if (!type || entry.IsNone()) return;
        Component& component = object.Attach(*type);
        component.authored = &component;
        reader.NoteUsed(*type->info);
        // Keeps a pointer into the node tree, which must therefore stay in place until the second
        // pass is over.
        unread.emplace_back(&component, &entry);
    }

    void ReadFields(Component& component, const YamlNode& fields) {
        reader.object = component.object;
        // This flag belongs to the component itself and not to what its type describes, so it is
        // read apart from the other fields.
        if (const YamlNode* enabled = fields.Find("enabled")) ReadValue(reader, *enabled, component.enabled);
        component.type->info->Read(reader, fields, WholeObject(component), "enabled");
    }

    Reader& reader;
    std::vector<std::pair<Component*, const YamlNode*>> unread;
};

void ReadValue(Reader& reader, const YamlNode& node, Template& target) {
    TreeReader(reader).Read(reader.Expand(node, {Fragment::section, Template::section}), *target.root);
}

void ReadValue(Reader& reader, const YamlNode& node, SceneTemplate& scene) {
    // A scene lists its root objects directly.
    YamlNode holder{.kind = YamlNode::Kind::Map, .key = node.key, .children = {node}, .place = node.place};
    // Roots A and B thus become a map with the single entry `children: {A, B}`, which
    // `AddChildren` reads like those of any object.
    holder.children.front().key = "children";
    ReadValue(reader, holder, static_cast<Template&>(scene));
}

void ReadValue(Reader& reader, const YamlNode& node, Fragment&) {
    reader.Expect(node, YamlNode::Kind::Map);  // the rest is checked wherever it is extended
}
