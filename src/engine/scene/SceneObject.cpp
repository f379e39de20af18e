/*
 * Implements the tree of scene objects: their activity, poses, links and components. Activity is
 * worked out from the top down and then handed to the affected components as one batch. World
 * poses are computed when read, and a change of placement or parent only marks them stale and
 * tells the components that watch for moves. An object owns its children, and without a parent it
 * is listed among the world's roots.
 */
#include <bit>

#include "engine/base/Log.h"
#include "engine/base/Prefetch.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace {

// The last bit of `moveWatcherPlaces` stands for every component from index 63 on.
constexpr size_t lastMoveWatcherPlace = 63;

}  // namespace

SceneObject::~SceneObject() {
    for (SceneObject* child : children) delete child;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    UpdateActivity();
}

void SceneObject::UpdateActivity() {
    SceneObject* const self = this;
    UpdateActivity({&self, 1});
}

// All flags change before any callback runs, and each callback is decided by the flags as they are at that
// moment, so whatever a callback does to the tree, every component still sees enable and disable in turn.
void SceneObject::UpdateActivity(std::span<SceneObject* const> trees) {
    // Callbacks may change activity again, so all calls share this vector as a stack. If the outer
    // call holds entries 0 to 2, a nested one works from 3 and cuts back to 3 before it returns.
    // Indices are needed because a nested push may reallocate.
    std::vector<Component*>& stack = World::Current().changingActivity;
    const size_t first = stack.size();
    for (SceneObject* tree : trees) tree->SpreadActivity(stack);
    const size_t last = stack.size();
    // The whole batch goes through `Create` before the first `UpdateRunning`, so a component that
    // starts running can count on the others having been through it.
    for (size_t i = first; i < last; ++i) stack[i]->Create();
    for (size_t i = first; i < last; ++i) stack[i]->UpdateRunning();
    stack.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool shouldBeActive = activeSelf && isInWorld && (!parent || parent->active);
    // A child's activity depends on its own flag and on this one, so when this stays the same
    // nothing below can change.
    if (active == shouldBeActive) return;
    active = shouldBeActive;
    if (!active) ++life;
    for (const auto& component : components) {
        if (!active) component->StopAllSequences();
        affected.push_back(component.get());
    }
    for (SceneObject* child : children) child->SpreadActivity(affected);
}

void SceneObject::UpdateWorldPose() const {
    if (parent) {
        world = parent->WorldPose().Place(local);
        // This child is fresh now, so the parent's next move has to visit its children again.
        parent->areChildrenStale = false;
    } else {
        world = local;
    }
    isWorldStale = false;
}

// Poses are only worked out when read, so the descendants of an object that moves twice before anybody
// looks are still stale from the first time: unless a collider below takes note of moves, they need no visit.
void SceneObject::MarkMoved() {
    isWorldStale = true;
    // `areChildrenStale` promises that everything below is stale already. The walk still goes on
    // when a component below wants `OnMoved`, since it has to hear of each move.
    if (!areChildrenStale || areMovesWatchedBelow) {
        areChildrenStale = true;
        for (SceneObject* child : children) child->MarkMoved();
    }
    // Takes the set bits from the lowest up, each step clearing one. With watchers at 2 and 70,
    // bits 2 and 63 are set: the first covers component 2 alone, the second 63 to the end.
    for (uint64_t places = moveWatcherPlaces; places != 0; places &= places - 1) {
        const size_t place = std::countr_zero(places);
        const size_t end = place == lastMoveWatcherPlace ? components.size() : place + 1;
        for (size_t i = place; i < end; ++i) {
            Component& component = *components[i];
            // The test for the override matters for the last bit, whose range may include
            // components that do not watch.
            if (component.running && component.Overrides(Callback::Moved)) component.OnMoved();
        }
    }
}

void SceneObject::NoteMoveWatchers() {
    moveWatcherPlaces = 0;
    for (size_t place = 0; place < components.size(); ++place) {
        if (components[place]->Overrides(Callback::Moved))
            moveWatcherPlaces |= uint64_t{1} << std::min(place, lastMoveWatcherPlace);
    }
}

void SceneObject::PrefetchPlacement() const {
    Prefetch::Bytes(&layer, 1);
    Prefetch::Bytes(&world, sizeof world);
    Prefetch::Bytes(&children, 1);
}

void SceneObject::NoteMovesWatchedWithin() {
    // Stops at the first marked ancestor, because everything above a marked one is marked too.
    // `Link` keeps this true by marking anew under the new parent.
    for (SceneObject* above = parent; above && !above->areMovesWatchedBelow; above = above->parent)
        above->areMovesWatchedBelow = true;
}

Pose SceneObject::DrawnPose() const {
    Pose pose = WorldPose();
    // The offsets add up along the ancestors as they are, without being turned or scaled by a
    // parent's pose.
    for (const SceneObject* object = this; object; object = object->parent)
        pose.position += object->drawOffset;
    return pose;
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->WorldPose().Unapply(position) : position);
}

void SceneObject::SetRotation(float degrees) {
    if (!parent) return SetLocalRotation(degrees);
    const Pose& around = parent->WorldPose();
    // A mirrored parent turns local angles the other way. For a parent at 30 and a wanted 50, the
    // local angle is 20, or -20 when mirrored.
    SetLocalRotation(around.IsMirrored() ? around.rotation - degrees : degrees - around.rotation);
}

void SceneObject::SetLocalPosition(Vec2 position) {
    // Setting the same value again must not count as a move, or watchers would get `OnMoved` for
    // nothing.
    if (local.position == position) return;
    local.position = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (local.rotation == degrees) return;
    local.rotation = degrees;
    // The direction is stored beside the angle, so the two must change together.
    local.right = Vec2::FromAngle(degrees);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (local.scale == scale) return;
    local.scale = scale;
    MarkMoved();
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

SceneObject* SceneObject::Find(std::string_view descendantName) const {
    // Goes depth first: everything below one child is searched before the next child. The object
    // itself is not a candidate.
    for (SceneObject* child : children) {
        if (SceneObject* found = child->name == descendantName ? child : child->Find(descendantName))
            return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent) return;
    // `IsWithin` counts the object itself, so this also refuses to make it its own parent. A cycle
    // would leave the walks up and down the tree without an end.
    if (newParent && newParent->IsWithin(*this)) return Log::Error("'{}' cannot be put inside itself.", name);
    // Must be read before `Link`, after which the pose follows from the new parent.
    const Pose before = WorldPose();
    Link(newParent);
    if (keep == Keep::World) {
        const Vec2 around = parent ? parent->WorldPose().scale : Vec2{1, 1};
        SetPosition(before.position);
        SetRotation(before.rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. When the parent's
        // scale is 0 on an axis no local scale could restore it, so the old one stays.
        if (around.x != 0 && around.y != 0)
            SetLocalScale({before.scale.x / around.x, before.scale.y / around.y});
    }
    // The new parent may be inactive where the old one was active, or the reverse.
    UpdateActivity();
}

void SceneObject::Link(SceneObject* newParent) {
    if (newParent == parent) return;
    ++relinks;
    std::vector<SceneObject*>& roots = World::Current().roots;
    // An object is in exactly one list, its parent's children or the roots, so it leaves one and
    // joins the other.
    std::erase(parent ? parent->children : roots, this);
    parent = newParent;
    (parent ? parent->children : roots).push_back(this);
    // The new ancestors do not know yet that a watcher has arrived below them.
    if (moveWatcherPlaces != 0 || areMovesWatchedBelow) NoteMovesWatchedWithin();
    MarkMoved();
}

Component* SceneObject::Get(const ComponentType& type) const {
    for (const auto& component : components) {
        // Types are compared by address, so `type` must be the registered one and not a copy of
        // it.
        if (component->type == &type) return component.get();
    }
    return nullptr;
}

Component& SceneObject::Add(const ComponentType* type) {
    if (!type) Log::Fatal("a component was added whose type is not registered");
    Component& component = Attach(*type);
    // Listed before its callbacks run, so a search by type from within them already finds it.
    World::Current().ListOf(*type).push_back(&component);
    component.Create();
    component.UpdateRunning();
    return component;
}

// Only builds and links the component. `Add` also lists it with the world and starts it.
Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = *components.emplace_back(type.create());
    component.object = this;
    component.type = &type;
    component.overrides = type.overrides;
    // A component without `OnFirstFrame` counts as having had it, so nothing is left to wait for.
    component.hadFirstFrame = !component.Overrides(Callback::FirstFrame);
    typeBits |= ComponentBit(type);
    if (component.Overrides(Callback::Moved)) {
        NoteMoveWatchers();
        NoteMovesWatchedWithin();
    }
    return component;
}

void SceneObject::RestoreAuthored() {
    const SceneObject* original = authored.Get();
    // Works only on an inactive object whose original still exists; otherwise nothing changes.
    if (!original || active) return;
    tag = original->tag;
    layer = original->layer;
    local = original->local;
    RestoreComponents();
    for (SceneObject* child : children) {
        // A child that came from elsewhere, such as an effect put on an enemy, is its owner's business.
        if (!child->authored || child->authored->parent != original) continue;
        // Written without `SetActive`, which is enough here: below an inactive parent the child is
        // inactive whatever its own flag says.
        child->activeSelf = child->authored->activeSelf;
        child->RestoreAuthored();
    }
    // `local` was assigned directly, past the setters that would have marked the move.
    MarkMoved();
}

void SceneObject::RestoreComponents() {
    for (const auto& component : components) {
        const Component* original = component->authored.Get();
        // A component without an original, such as one added while running, keeps its values.
        if (!original) continue;
        component->enabled = original->enabled;
        component->type->info->CopyPlainFields(WholeObject(*component), WholeObject(*original));
    }
}
