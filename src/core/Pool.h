#pragma once

#include <map>

#include "engine/scene/Component.h"

class PoolMember;
class Template;

/// The idle copies of one template, longest idle first.
class PoolQueue final : public Referable {
public:
    /// Makes room for one more member, so that queueing it never allocates.
    void Grow();
    void Push(PoolMember& member);
    /// Null when no copy is idle.
    SceneObject* Pop();
    void DropDestroyed();
    /// Destroys every idle copy and keeps room for the `out` members still in use, and no more.
    void DropIdle(size_t out);

private:
    /// Thousands may wait in a queue, scattered in memory: asks for those that later turns will read.
    void PrefetchAhead() const;

    std::vector<Ref<PoolMember>> leaving;  // read from `next`; swapped with `arriving` once it is used up
    std::vector<Ref<PoolMember>> arriving;
    size_t next = 0;
    size_t members = 0;
};

/// Added to every pooled object, to queue it whenever it stops being active, returned or not.
class PoolMember final : public Component {
public:
    static constexpr bool addedByCode = true;

    Ref<PoolQueue> queue;
    bool isQueued = false;

    void Enqueue();

private:
    void OnDisable() override { Enqueue(); }
};

/// What both pools are made of: copies of templates under one container, queued by the template's name.
class Pool {
public:
    Ref<SceneObject> container;

    /// An active copy with its template's authored values.
    SceneObject& HandOut(const Template& source, Vec2 position, float rotation);
    /// Makes any object a member under `key`.
    void Register(SceneObject& object, std::string_view key);
    bool HasQueue(std::string_view key) const { return queues.contains(key); }
    /// Queues any object under its own name, which for a copy is its template's.
    void TakeBack(SceneObject& object);
    void DropDestroyed();
    /// Destroys every idle copy, and forgets each kind that has none in use.
    void DropIdle();

private:
    PoolQueue& QueueFor(std::string_view key);
    void MoveToContainer(SceneObject& object) const;

    std::map<std::string, PoolQueue, std::less<>> queues;
};
