/*
 * Reuses copies of templates instead of creating and destroying them. `Pool::HandOut` takes the
 * longest idle copy from the queue of the template's name, or instantiates and registers one if
 * there is none. Going inactive sends a copy back through `PoolMember::OnDisable`, `Enqueue` and
 * `Push`, so switching it off is enough to return it. `isQueued` keeps a member from standing in
 * its queue twice.
 */
#include "core/Pool.h"

#include <bit>

#include "engine/base/Prefetch.h"
#include "engine/base/Room.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

void PoolQueue::Grow() {
    // Rounded up to a power of two, so that the fifth member makes room for eight and the next
    // three need no new allocation.
    const size_t room = std::bit_ceil(++members);
    leaving.reserve(room);
    arriving.reserve(room);
}

void PoolQueue::Push(PoolMember& member) {
    if (!std::exchange(member.isQueued, true)) arriving.emplace_back(&member);
}

SceneObject* PoolQueue::Pop() {
    while (next < leaving.size() || !arriving.empty()) {
        if (next == leaving.size()) {
            leaving.clear();
            // Swapping hands the emptied list's storage to `arriving`, so both keep the room that
            // `Grow` reserved.
            leaving.swap(arriving);
            next = 0;
        }
        PrefetchAhead();
        PoolMember* member = leaving[next++].Get();
        // Skips members that were destroyed, or were registered under another key while they
        // waited here.
        if (!member || member->queue.Get() != this) continue;
        member->isQueued = false;
        // One that its user has switched on again queues itself when it next goes off.
        if (!member->Object().IsActive() && !member->Object().IsDoomed()) return &member->Object();
    }
    return nullptr;
}

// The member comes first, since its object is only known once it has arrived.
void PoolQueue::PrefetchAhead() const {
    if (const size_t far = next + 2 * Prefetch::turnsAhead; far < leaving.size())
        Prefetch::Bytes(leaving[far].Get(), 1);
    if (const size_t near = next + Prefetch::turnsAhead; near < leaving.size()) {
        if (const PoolMember* member = leaving[near].Get()) member->Object().PrefetchPlacement();
    }
}

void PoolQueue::DropDestroyed() {
    const auto isDestroyed = [](const Ref<PoolMember>& member) { return !member; };
    // Entries before `next` were already handed out and must go first, or resetting `next` would
    // offer them again.
    leaving.erase(leaving.begin(), leaving.begin() + static_cast<ptrdiff_t>(std::exchange(next, 0)));
    std::erase_if(leaving, isDestroyed);
    std::erase_if(arriving, isDestroyed);
}

void PoolQueue::DropIdle(size_t out) {
    while (SceneObject* idle = Pop()) Destroy(*idle);
    members = out;
    next = 0;
    for (std::vector<Ref<PoolMember>>* list : {&leaving, &arriving}) {
        list->clear();
        ShrinkToPowerOfTwo(*list);
        if (out > 0) list->reserve(std::bit_ceil(out));
    }
}

void PoolMember::Enqueue() {
    if (queue) queue->Push(*this);
}

SceneObject& Pool::HandOut(const Template& source, Vec2 position, float rotation) {
    SceneObject* object = QueueFor(source.name).Pop();
    if (object) {
        // It may be idle only because whatever it was attached to went inactive.
        object->SetActive(false);
        MoveToContainer(*object);
        object->RestoreAuthored();
    } else {
        object = &Instantiate(source, position, rotation, container.Get());
        Register(*object, source.name);
    }
    // Placed before it is switched on, so that whatever runs on enabling sees the new position and
    // rotation.
    object->SetPosition(position);
    object->SetRotation(rotation);
    object->SetActive(true);
    return *object;
}

void Pool::Register(SceneObject& object, std::string_view key) {
    PoolQueue& queue = QueueFor(key);
    PoolMember* member = object.Get<PoolMember>();
    if (!member) member = &object.Add<PoolMember>();
    if (member->queue.Get() != &queue) {
        queue.Grow();
        member->queue = &queue;
        member->isQueued = false;
    }
    // An object that was inactive before it became a member has had no `OnDisable` to queue it.
    // For one already queued, `Push` does nothing.
    if (!object.IsActive()) member->Enqueue();
    MoveToContainer(object);
}

void Pool::TakeBack(SceneObject& object) {
    object.SetActive(false);
    Register(object, object.name);
}

void Pool::DropDestroyed() {
    for (auto& [key, queue] : queues) queue.DropDestroyed();
}

void Pool::DropIdle() {
    std::map<const PoolQueue*, size_t> out;
    for (const PoolMember& member : FindAll<PoolMember>()) ++out[member.queue.Get()];
    for (auto& [key, queue] : queues) queue.DropIdle(out[&queue]);
    std::erase_if(queues, [&](const auto& entry) { return out[&entry.second] == 0; });
}

PoolQueue& Pool::QueueFor(std::string_view key) {
    const auto found = queues.find(key);
    // The key is copied into a string only for a new kind. Map entries do not move, so members'
    // references to their queues hold as kinds are added.
    return found != queues.end() ? found->second : queues[std::string(key)];
}

void Pool::MoveToContainer(SceneObject& object) const {
    if (object.Parent() != container.Get()) object.SetParent(container.Get());
}
