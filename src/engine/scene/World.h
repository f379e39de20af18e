#pragma once

#include <deque>

#include "engine/scene/CallbackList.h"
#include "engine/scene/Scheduler.h"

class Content;
class SceneTemplate;

/// Owns the objects of the running scene and calls their components. Game code uses "Scene.h" instead.
class World {
public:
    explicit World(const Content& content);
    ~World();

    static World& Current();

    // The parts of a frame

    void CallFirstFrames();
    void CallFrames();
    void ResumeSequences() { scheduler.ResumeDue(); }
    void CallLateFrames();
    /// Destroys what was asked to be destroyed, and the scene too if another was asked for. True when it did.
    bool EndFrame();
    /// Builds the scene that was asked for, once `EndFrame` has cleared the last one away.
    void BuildScene();

    // Making and ending

    /// The copy stays dormant until `Admit`, so that it can be placed first.
    SceneObject& Copy(const SceneObject& source, SceneObject* parent);
    SceneObject& Create(std::string_view name, SceneObject* parent);
    void Admit(std::span<SceneObject* const> trees);
    void RequestDestroy(SceneObject& object);
    void RequestDestroy(Component& component) { doomedComponents.emplace_back(&component); }
    void RequestScene(std::string_view name);
    static void Keep(SceneObject& object);

    std::span<SceneObject* const> Roots() const { return roots; }
    const std::vector<Component*>& OfType(const ComponentType& type) { return ListOf(type); }

    const Content& content;
    const SceneTemplate* scene = nullptr;
    Scheduler scheduler;

private:
    friend class Component;
    friend class SceneObject;

    void CallEach(CallbackList& list, void (Component::*callback)());
    void Join(Component& component);
    void Leave(Component& component);
    std::vector<Component*>& ListOf(const ComponentType& type);

    SceneObject& CopyTree(const SceneObject& source, SceneObject* parent);
    void RemapTree(SceneObject& object);

    void DestroyRequested();
    void DestroyObjects(std::span<const Ref<SceneObject>> objects);
    void DestroyComponent(Component& component);
    void DestroyRoots(bool survivorsToo);
    void ShrinkToFit();

    std::vector<SceneObject*> roots;  // owned
    std::deque<std::vector<Component*>> byType;
    CallbackList firstFrames{Callback::FirstFrame};
    CallbackList frames{Callback::Frame};
    CallbackList lateFrames{Callback::LateFrame};
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    const SceneTemplate* nextScene = nullptr;
    int lastInstanceNumber = 0;

    // Scratch space, kept so that it need not be allocated again.
    RefMap copies;
    std::vector<Component*> changingActivity;  // a stack, since callbacks activate other objects
};
