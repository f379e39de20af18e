/*
 * Gives game code free functions that pass their work on to the current `World`. New objects are
 * built first and admitted last, while destruction and scene changes are only requested here.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace {

// Called last by whatever makes an object, because admission is what lets callbacks run.
SceneObject& Admit(SceneObject& object) {
    SceneObject* const tree = &object;
    World::Current().Admit({&tree, 1});
    return object;
}

}  // namespace

SceneObject& Instantiate(const Template& source, Vec2 position, float rotation, SceneObject* parent) {
    return Instantiate(source.Root(), position, rotation, parent);
}

SceneObject& Instantiate(const Template& source, SceneObject* parent) {
    return Instantiate(source.Root(), parent);
}

SceneObject& Instantiate(const SceneObject& source, Vec2 position, float rotation, SceneObject* parent) {
    SceneObject& copy = World::Current().Copy(source, parent);
    // Both are in world space and converted through the parent, so the copy must be linked
    // already. Setting them before admission lets `OnCreate` see the final placement.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    return Admit(copy);
}

SceneObject& Instantiate(const SceneObject& source, SceneObject* parent) {
    return Admit(World::Current().Copy(source, parent));
}

SceneObject& CreateObject(std::string_view name, SceneObject* parent) {
    return Admit(World::Current().Create(name, parent));
}

void Destroy(SceneObject& object) {
    World::Current().RequestDestroy(object);
}

void Destroy(Component& component) {
    World::Current().RequestDestroy(component);
}

void LoadScene(std::string_view name) {
    World::Current().RequestScene(name);
}

void SurviveSceneLoads(SceneObject& object) {
    World::Keep(object);
}

std::string_view CurrentSceneName() {
    const SceneTemplate* scene = World::Current().scene;
    // Empty when there is no scene; otherwise the view points into the scene's own name.
    return scene ? std::string_view(scene->name) : std::string_view();
}

const Content& CurrentContent() {
    return World::Current().content;
}

std::span<SceneObject* const> SceneRoots() {
    return World::Current().Roots();
}

const std::vector<Component*>& ComponentsOfType(const ComponentType* type) {
    // A null type means that the class was never registered, which ends the process instead of
    // passing for an empty result.
    if (!type) Log::Fatal("components were searched for whose type is not registered");
    return World::Current().OfType(*type);
}
