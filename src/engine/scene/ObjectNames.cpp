/*
 * Finds the object or component that a path in content refers to, as seen from the object being
 * read. The search covers that object's own tree first and widens by one parent at a time until
 * something matches. Failures are reported to the reader and give null.
 */
#include "engine/scene/ObjectNames.h"

#include "engine/content/Schema.h"
#include "engine/scene/Component.h"

namespace {

/// Whether the object has the path's last name, and ancestors with the others in order.
bool Matches(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    // Without a slash, `npos + 1` wraps to 0 and the whole path is compared.
    if (object.name != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    // Ancestors between two names may be skipped: `shop/hint` also fits a `hint` inside a `panel`
    // inside `shop`.
    for (const SceneObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (Matches(*ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

template <class Visitor>
void VisitTree(SceneObject& object, const Visitor& visit) {
    visit(object);
    for (SceneObject* child : object.Children()) VisitTree(*child, visit);
}

}  // namespace

SceneObject* ResolveObject(Reader& reader, SourcePlace place, std::string_view path) {
    if (!reader.object) {
        reader.Error(place, "only a component can name an object");
        return nullptr;
    }
    if (path == "self") return reader.object;

    std::vector<SceneObject*> matches;
    // The nearest scope with a match ends the search, so a name may recur farther out. Two matches
    // within that scope are an error and do not widen it.
    for (SceneObject* scope = reader.object; scope && matches.empty(); scope = scope->Parent()) {
        VisitTree(*scope, [&](SceneObject& object) {
            if (Matches(object, path)) matches.push_back(&object);
        });
    }
    if (matches.size() == 1) return matches.front();

    if (matches.empty()) {
        std::vector<std::string_view> names;
        // The report gets the names of the whole tree, since by now every scope up to the root has
        // failed.
        VisitTree(reader.object->Root(), [&](SceneObject& object) { names.push_back(object.name); });
        reader.UnknownName(place, "object", path, names);
    } else {
        reader.Error(place, "{} objects are called '{}': write 'parent/{}'", matches.size(), path, path);
    }
    return nullptr;
}

// The object itself is tried before its components, and the first component that fits wins, in the
// order they were attached.
Referable* ResolveTarget(Reader& reader, const YamlNode& node, std::string_view wanted,
                         bool (*fits)(Referable& candidate)) {
    if (node.IsNone() || !reader.Expect(node, YamlNode::Kind::Scalar)) return nullptr;
    SceneObject* object = ResolveObject(reader, node.place, node.text);
    if (!object || fits(*object)) return object;
    for (const auto& component : object->Components()) {
        if (fits(*component)) return component.get();
    }
    reader.Error(node.place, "'{}' has no {}", object->name, wanted);
    return nullptr;
}
