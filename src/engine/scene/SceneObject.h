#pragma once

// Include "engine/scene/Component.h", which completes this header.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Pose.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layers.h"

class Component;
struct ComponentType;

/// A node of the scene graph: a name, a pose, components and children.
class SceneObject final : public Referable {
public:
    ~SceneObject() override;

    std::string name;
    Tag tag;
    Layer layer;
    /// Added to the position of this object and its descendants for drawing only. Bodies use it to show
    /// where they are between two physics steps.
    Vec2 drawOffset;

    /// Counts up as objects are made, so it also orders them.
    int InstanceNumber() const { return instanceNumber; }

    // Activity

    /// Active itself, under ancestors that all are.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);
    /// Changes whenever the object stops being active; see `LifeRef`.
    uint32_t Life() const { return life; }
    /// `Destroy` was called for it, so it goes at the end of this frame.
    bool IsDoomed() const { return doomed; }

    // Placement, in the world unless it says local. Rotations are degrees anticlockwise.

    const Pose& WorldPose() const {
        if (isWorldStale) UpdateWorldPose();
        return world;
    }

    Vec2 Position() const { return WorldPose().position; }
    float Rotation() const { return WorldPose().rotation; }
    /// The unit vector it faces along. Mirroring by scale does not turn it.
    Vec2 Right() const { return WorldPose().right; }
    /// The world pose with the draw offsets applied.
    Pose DrawnPose() const;
    /// Asks for the memory that reading its layer and placement takes, for a loop over thousands of objects
    /// that will come to this one a few turns later.
    void PrefetchPlacement() const;

    void SetPosition(Vec2 position);
    void SetRotation(float degrees);

    const Pose& LocalPose() const { return local; }
    Vec2 LocalPosition() const { return local.position; }
    float LocalRotation() const { return local.rotation; }
    Vec2 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);

    // Family

    /// Which placement stays as it is when the parent changes.
    enum class Keep { World, Local };

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    /// Invalid once children come or go.
    std::span<SceneObject* const> Children() const { return children; }
    /// The first descendant of that name, depth first.
    SceneObject* Find(std::string_view descendantName) const;
    bool IsWithin(const SceneObject& ancestor) const;
    void SetParent(SceneObject* newParent, Keep keep = Keep::World);
    /// Counts up whenever any object is given another parent, so that what was found above an object may be
    /// kept until then.
    static uint32_t Relinks() { return relinks; }

    // Components. `T` may also be a base class or an interface.

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    template <class T>
    T* Get() const;
    Component* Get(const ComponentType& type) const;

    /// On this object or else the first descendant, active or not, that has one.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
        return found;
    }

    /// On this object or else the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// Calls `visit(T&)` for this object and every descendant, active or not, that has a `T`.
    template <class T, class Visitor>
    void ForEachInChildren(Visitor&& visit) const {
        if (T* component = Get<T>()) visit(*component);
        // NOLINTNEXTLINE(modernize-loop-convert): a visit may add children, which reallocates the list
        for (size_t i = 0; i < children.size(); ++i) children[i]->ForEachInChildren<T>(visit);
    }

    /// On an active object, the new component gets `OnCreate` and `OnEnable` before this returns.
    template <class T>
    T& Add();

    /// Puts an inactive copy of a template back as authored: the placement and activity of its parts, which
    /// components are enabled, and every described field that holds no reference to an object.
    void RestoreAuthored();

private:
    friend class Component;
    friend class Template;
    friend class TreeReader;
    friend class World;

    explicit SceneObject(std::string_view name) : name(name) {}

    Component& Add(const ComponentType* type);
    Component& Attach(const ComponentType& type);
    void Link(SceneObject* newParent);
    void UpdateWorldPose() const;
    void MarkMoved();
    /// Finds again which of its components take note of moves, after one came or went.
    void NoteMoveWatchers();
    /// Tells its ancestors that a component here or below takes note of moves.
    void NoteMovesWatchedWithin();
    static void UpdateActivity(std::span<SceneObject* const> trees);
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void RestoreComponents();

    static inline uint32_t relinks = 0;

    Pose local;
    mutable Pose world;
    mutable bool isWorldStale = true;
    bool activeSelf = true;
    bool active = false;
    bool isInWorld = false;             // as opposed to in a template, or on its way out
    bool areMovesWatchedBelow = false;  // perhaps; never cleared
    bool areChildrenStale = false;      // so a move need not visit them again
    bool survivesSceneLoads = false;
    bool doomed = false;
    uint32_t life = 0;
    // The bits of the types of its components, so that looking for one it lacks, such as a body above a
    // bullet, reads nothing else. A removed component leaves its bit.
    uint64_t typeBits = 0;
    // The places in `components` of those that take note of moves, so that a move reads no other. The last
    // bit stands for every place from there on.
    uint64_t moveWatcherPlaces = 0;
    int instanceNumber = 0;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;  // owned
    std::vector<std::unique_ptr<Component>> components;
    Ref<SceneObject> authored;  // the template's object that this one was copied from
};
