#pragma once

#include "engine/scene/Component.h"

class Content;
class Template;

// What game code does to the running scene.

/// A copy of a template, placed in the world and named after it. If it is active, it gets `OnCreate` and
/// `OnEnable` before this returns.
SceneObject& Instantiate(const Template& source, Vec2 position, float rotation = 0,
                         SceneObject* parent = nullptr);
/// A copy that keeps the template's own placement, relative to `parent`.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
/// The same for an object of the scene; only described fields are copied.
SceneObject& Instantiate(const SceneObject& source, Vec2 position, float rotation = 0,
                         SceneObject* parent = nullptr);
SceneObject& Instantiate(const SceneObject& source, SceneObject* parent = nullptr);

/// An empty, active object.
SceneObject& CreateObject(std::string_view name, SceneObject* parent = nullptr);

/// These take effect at the end of the frame, and may be asked for more than once.
void Destroy(SceneObject& object);
void Destroy(Component& component);

/// At the end of the frame, destroys everything but the survivors and builds the named scene.
void LoadScene(std::string_view name);
/// Detaches the object from its parent, and keeps it with its descendants through every scene load.
void SurviveSceneLoads(SceneObject& object);
std::string_view CurrentSceneName();

/// For the few assets that code finds by name.
const Content& CurrentContent();

/// The objects without a parent. Invalid once one comes or goes.
std::span<SceneObject* const> SceneRoots();

/// Every component of a type in the scene, in the order they were made.
const std::vector<Component*>& ComponentsOfType(const ComponentType* type);

enum class Inactive { Skip, Include };

/// The components of one concrete type. Objects may come and go while it is walked; new ones are not visited.
template <class T>
class ComponentRange {
public:
    struct End {};

    explicit ComponentRange(Inactive inactive)
        : list(&ComponentsOfType(componentTypeOf<T>)), count(list->size()), inactive(inactive) {
        SkipUnwanted();
    }

    ComponentRange begin() const { return *this; }
    End end() const { return {}; }
    bool operator==(End) const { return index == count; }
    T& operator*() const { return static_cast<T&>(*(*list)[index]); }

    void operator++() {
        ++index;
        SkipUnwanted();
    }

private:
    void SkipUnwanted() {
        while (inactive == Inactive::Skip && index < count && !(*list)[index]->Object().IsActive()) ++index;
    }

    const std::vector<Component*>* list;
    size_t index = 0;
    size_t count;
    Inactive inactive;
};

/// `for (Enemy& enemy : FindAll<Enemy>())` visits those on active objects, enabled or not.
template <class T>
ComponentRange<T> FindAll(Inactive inactive = Inactive::Skip) {
    return ComponentRange<T>(inactive);
}

template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
    const ComponentRange<T> all(inactive);
    return all == all.end() ? nullptr : &*all;
}
