#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

/// An authored tree of objects, read once and copied from then on. Its own objects never run.
class Template : public Asset {
public:
    static constexpr std::string_view section = "templates";

    const SceneObject& Root() const { return *root; }

    /// The authored component on the root, or null.
    template <class T>
    const T* Get() const {
        return root->Get<T>();
    }

private:
    friend void ReadValue(Reader& reader, const YamlNode& node, Template& target);

    std::unique_ptr<SceneObject> root{new SceneObject("")};
};

/// A template whose children are the roots of a scene.
class SceneTemplate final : public Template {
public:
    static constexpr std::string_view section = "scenes";
    static constexpr bool alwaysUsed = true;
};

/// A definition that exists only to be extended, so it may leave out required fields and name objects
/// that its users supply: the base of all flying enemies, or the heads-up display of a scene.
struct Fragment final : Asset {
    static constexpr std::string_view section = "fragments";
};

void ReadValue(Reader& reader, const YamlNode& node, Fragment& fragment);
void ReadValue(Reader& reader, const YamlNode& node, SceneTemplate& scene);
