#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sequence.h"

class Collider;
struct ComponentType;
template <class T>
class Schema;

/// The callbacks that the engine delivers only to components that override them.
enum class Callback : uint8_t { FirstFrame, Frame, LateFrame, Moved, TriggerBegin, TriggerStay, TriggerEnd };

/// A piece of behaviour on a scene object. Declare a concrete one `final`, give it a
/// `static void Describe(Schema<T>&)` if it has authored fields, and register it with its subsystem.
///
/// Templates hold components too, so a constructor must do nothing: work starts in `OnCreate`.
class Component : public Referable {
public:
    SceneObject& Object() const { return *object; }
    const ComponentType& Type() const { return *type; }

    /// Another component of the same object, or null.
    template <class T>
    T* Get() const {
        return object->Get<T>();
    }

    Vec2 Position() const { return object->Position(); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }
    bool Overrides(Callback callback) const { return (overrides >> static_cast<int>(callback) & 1) != 0; }
    /// Whether `OnFrame` reaches a component that overrides it; on at first, and kept through disabling.
    /// One that has nothing to do for a while turns it off, so that thousands of them cost nothing a frame.
    void SetFrameCalls(bool value);

    /// Runs the sequence up to its first wait. It then goes on until it ends, is stopped, or this object is
    /// deactivated or destroyed. On an inactive object nothing starts.
    SequenceHandle Start(Sequence sequence);
    /// Delayed and repeating calls are sequences too, and stop with the rest.
    void StopAllSequences();

    template <class Self>
    SequenceHandle CallAfter(float seconds, void (Self::*method)()) {
        return Start(Delayed(static_cast<Self*>(this), method, seconds));
    }

    template <class Self>
    SequenceHandle CallEvery(float firstDelay, float interval, void (Self::*method)()) {
        return Start(Repeated(static_cast<Self*>(this), method, firstDelay, interval));
    }

    // Callbacks, for the engine to call. They may create, destroy, enable and disable anything.

    /// Once, when the object is first active, even if this component is disabled. Objects that become
    /// active together all get `OnCreate` before any gets `OnEnable`.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame that finds it running.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// After `OnDisable`, and only if `OnCreate` ran.
    virtual void OnDestroy() {}

    /// The object's place in the world changed. It must only take note, and change nothing.
    virtual void OnMoved() {}

    /// A collider of this object, or of its body, touches `other`, and one of the two is a trigger.
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}

private:
    friend class CallbackList;
    friend class SceneObject;
    friend class Scheduler;
    friend class TreeReader;
    friend class World;

    template <class Self>
    static Sequence Delayed(Self* self, void (Self::*method)(), float seconds) {
        co_await Seconds(seconds);
        (self->*method)();
    }

    template <class Self>
    static Sequence Repeated(Self* self, void (Self::*method)(), float firstDelay, float interval) {
        co_await Seconds(firstDelay);
        while (true) {
            (self->*method)();
            co_await Seconds(interval);
        }
    }

    void Create();
    void UpdateRunning();

    SceneObject* object = nullptr;
    const ComponentType* type = nullptr;
    Ref<Component> authored;                // the template's component that this one was copied from
    uint32_t firstSequence = 0;             // see `Scheduler`
    std::array<int, 3> listed{-1, -1, -1};  // its place in each `CallbackList`
    uint8_t overrides = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool hadFirstFrame = false;
    bool doomed = false;  // being removed
};

/// Set when `T` is registered.
template <class T>
inline const ComponentType* componentTypeOf = nullptr;
/// Its bit of `SceneObject::typeBits`; also set when `T` is registered.
template <class T>
inline uint64_t componentBitOf = 0;

template <class T>
T* SceneObject::Get() const {
    if constexpr (std::is_final_v<T>) {
        if ((typeBits & componentBitOf<T>) == 0) return nullptr;
    }
    for (const auto& component : components) {
        if constexpr (std::is_final_v<T>) {
            if (component->type == componentTypeOf<T>) return static_cast<T*>(component.get());
        } else if (T* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T& SceneObject::Add() {
    return static_cast<T&>(Add(componentTypeOf<T>));
}

/// A reference to one life of a pooled object or its component: it also reads as empty once the object
/// has been deactivated, even if it is active again since. For delayed steps that must not outlive their
/// target.
template <class T>
class LifeRef {
public:
    LifeRef() = default;
    LifeRef(T* target) : target(target), life(target ? ObjectOf(*target).Life() : 0) {}

    T* Get() const { return target && ObjectOf(*target).Life() == life ? target.Get() : nullptr; }
    T* operator->() const { return &*target; }
    T& operator*() const { return *target; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    static const SceneObject& ObjectOf(const SceneObject& object) { return object; }
    static const SceneObject& ObjectOf(const Component& component) { return component.Object(); }

    Ref<T> target;
    uint32_t life = 0;
};
