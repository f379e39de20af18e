/*
 * Runs the life of all objects, from copying templates through the frame callbacks to destruction.
 * Copies are built whole, have their references remapped and only then become active through
 * `Admit`. Destruction is merely requested during a frame and carried out in `EndFrame`; when that
 * returns true, the old scene is gone and `BuildScene` can make the requested one. The callback
 * lists, the lists by type and the scheduler are shared by all of this, so whatever frees a
 * component must first take it out of them.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"
#include "engine/base/Prefetch.h"
#include "engine/base/Room.h"
#include "engine/content/Content.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

namespace {

World* currentWorld = nullptr;

void CollectComponents(const SceneObject& object, std::vector<Component*>& found) {
    for (const auto& component : object.Components()) found.push_back(component.get());
    for (const SceneObject* child : object.Children()) CollectComponents(*child, found);
}

}  // namespace

World::World(const Content& content) : content(content) {
    if (currentWorld) Log::Fatal("only one engine may exist at a time");
    currentWorld = this;
}

World::~World() {
    // Must come before the pointer is cleared, because `OnDestroy` and sequence handles may still
    // ask for the current world.
    DestroyRoots(true);
    currentWorld = nullptr;
}

// Valid only while a world exists, as the pointer is not checked.
World& World::Current() {
    return *currentWorld;
}

void World::CallFirstFrames() {
    // What a first frame creates has its own first frame in the same pass.
    for (size_t i = 0; i < firstFrames.Size(); ++i) {
        Component* component = firstFrames.At(i);
        if (!component) continue;
        // Removed and marked before the call, so a component that is disabled and enabled again
        // inside it does not get a second first frame. Removing leaves a null entry, which keeps
        // the index right until the holes are closed.
        firstFrames.Remove(*component);
        component->hadFirstFrame = true;
        component->OnFirstFrame();
    }
    firstFrames.CloseHoles();
}

void World::CallFrames() {
    CallEach(frames, &Component::OnFrame);
}

void World::CallLateFrames() {
    CallEach(lateFrames, &Component::OnLateFrame);
}

void World::CallEach(CallbackList& list, void (Component::*callback)()) {
    list.CloseHoles();
    // The count is fixed up front, so a component that joins during the pass waits for the next
    // one. One that leaves reads as null, and one still without its first frame is passed over.
    for (size_t i = 0, count = list.Size(); i < count; ++i) {
        if (i + Prefetch::turnsAhead < count) Prefetch::Bytes(list.At(i + Prefetch::turnsAhead), 1);
        Component* component = list.At(i);
        if (component && component->hadFirstFrame) (component->*callback)();
    }
}

void World::Join(Component& component) {
    if (!component.hadFirstFrame) firstFrames.Add(component);
    frames.Add(component);
    lateFrames.Add(component);
}

void World::Leave(Component& component) {
    firstFrames.Remove(component);
    frames.Remove(component);
    lateFrames.Remove(component);
}

// Growing the table moves the lists, so do not hold the reference across a call for another type.
// With 5 lists, index 7 grows it to 8.
std::vector<Component*>& World::ListOf(const ComponentType& type) {
    if (type.index >= std::ssize(byType)) byType.resize(type.index + 1);
    return byType[type.index];
}

// The object starts outside the world, and so inactive, until `Admit` or its creator sets
// `isInWorld`.
SceneObject& World::Create(std::string_view name, SceneObject* parent) {
    auto* object = new SceneObject(name);
    object->instanceNumber = ++lastInstanceNumber;
    object->parent = parent;
    (parent ? parent->children : roots).push_back(object);
    return *object;
}

SceneObject& World::Copy(const SceneObject& source, SceneObject* parent) {
    // Built apart from `parent`, which may lie inside what is being copied.
    SceneObject& copy = CopyTree(source, nullptr);
    // Remapping needs the complete table of copies, since a field may refer to an object that is
    // copied after its own. The table is cleared next, so that the next copy starts without these
    // pairs.
    RemapTree(copy);
    copies.Clear();
    copy.Link(parent);
    return copy;
}

SceneObject& World::CopyTree(const SceneObject& source, SceneObject* parent) {
    SceneObject& copy = Create(source.name, parent);
    copy.tag = source.tag;
    copy.layer = source.layer;
    copy.local = source.local;
    copy.activeSelf = source.activeSelf;
    copy.authored = source.authored;
    copies.Add(source, copy);
    copy.components.reserve(source.components.size());
    for (const auto& original : source.components) {
        Component& component = copy.Attach(*original->type);
        component.enabled = original->enabled;
        component.authored = original->authored;
        original->type->info->Copy(WholeObject(component), WholeObject(*original));
        copies.Add(*original, component);
        ListOf(*component.type).push_back(&component);
    }
    // Only the descendants are marked as in the world. The top of the copy stays out, which holds
    // back the whole tree until `Admit` marks it.
    for (const SceneObject* child : source.children) CopyTree(*child, &copy).isInWorld = true;
    return copy;
}

void World::RemapTree(SceneObject& object) {
    for (const auto& component : object.components)
        component->type->info->Remap(WholeObject(*component), copies);
    for (SceneObject* child : object.children) RemapTree(*child);
}

void World::Admit(std::span<SceneObject* const> trees) {
    // Marks every tree before the one update, so that none is still outside when the activity of
    // another is worked out.
    for (SceneObject* tree : trees) tree->isInWorld = true;
    SceneObject::UpdateActivity(trees);
}

void World::Keep(SceneObject& object) {
    // Only roots are asked whether they survive, so as a child it would go with its parent.
    object.SetParent(nullptr);
    object.survivesSceneLoads = true;
}

// Takes effect at the end of the frame. A later request replaces an earlier one, but an unknown
// name leaves it standing.
void World::RequestScene(std::string_view name) {
    if (const auto* found = content.Find<SceneTemplate>(name)) {
        nextScene = found;
    } else {
        Log::Error("There is no scene called '{}'.", name);
    }
}

bool World::EndFrame() {
    DestroyRequested();
    if (!nextScene) return false;
    DestroyRoots(false);
    return true;
}

// The lists keep only the room that the new scene needs, so that the busiest moment of the last one does not
// stay with every scene after it.
void World::ShrinkToFit() {
    // A survivor, such as a pool, may have had many more children than it has now.
    const auto shrinkChildren = [](const auto& self, std::vector<SceneObject*>& children) -> void {
        ShrinkToPowerOfTwo(children);
        for (SceneObject* child : children) self(self, child->children);
    };
    shrinkChildren(shrinkChildren, roots);
    for (std::vector<Component*>& list : byType) ShrinkToPowerOfTwo(list);
    for (CallbackList* list : {&firstFrames, &frames, &lateFrames}) list->ShrinkToFit();
    ShrinkToPowerOfTwo(changingActivity);
    copies = {};
    scheduler.ShrinkToFit();
    FreeIdleSequenceFrames();
}

void World::BuildScene() {
    // Needs a requested scene. The request is cleared before anything is built, so one made by an
    // object of the new scene is kept for the next `EndFrame`.
    scene = std::exchange(nextScene, nullptr);
    SceneObject* holder = &Copy(scene->Root(), nullptr);
    // A copy of the list, because linking the trees elsewhere changes the holder's own. The holder
    // must have no children left when it is deleted, as it owns them.
    const std::vector<SceneObject*> trees = holder->children;
    for (SceneObject* tree : trees) tree->Link(nullptr);
    std::erase(roots, holder);
    delete holder;
    Admit(trees);
    // A second copy of a survivor destroys itself as it is created, and must not see a frame.
    DestroyRequested();
    ShrinkToFit();
}

void World::DestroyRoots(bool survivorsToo) {
    // Objects may leave others behind as they go.
    while (true) {
        for (SceneObject* root : roots) {
            // Repeats until a pass finds nothing to destroy: if A creates root B in its
            // `OnDestroy`, the next pass takes B.
            if (survivorsToo || !root->survivesSceneLoads) RequestDestroy(*root);
        }
        if (doomedObjects.empty()) return;
        DestroyRequested();
    }
}

void World::RequestDestroy(SceneObject& object) {
    object.doomed = true;
    doomedObjects.emplace_back(&object);
}

void World::DestroyRequested() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // The list is swapped out first, so that requests made by `OnDestroy` fill a fresh one,
        // which the outer loop then takes up. A component requested twice is freed the first time
        // and its second reference reads as null.
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) DestroyComponent(*component);
        }
        DestroyObjects(std::exchange(doomedObjects, {}));
    }
}

void World::DestroyComponent(Component& component) {
    component.doomed = true;
    component.UpdateRunning();
    if (component.created) component.OnDestroy();
    // After `OnDestroy`, so that sequences started there are stopped too, before their owner is
    // freed.
    scheduler.StopAll(component);
    std::erase(ListOf(*component.type), &component);
    SceneObject& object = *component.object;  // the component goes with the next line
    std::erase_if(object.components, [&](const auto& owned) { return owned.get() == &component; });
    // Later components have moved up: a move watcher at place 2 is now at 1 if place 1 went, so
    // the recorded places must be found again.
    object.NoteMoveWatchers();
}

// Everything is told before anything is freed, so objects that go together can still reach each other.
void World::DestroyObjects(std::span<const Ref<SceneObject>> objects) {
    std::vector<SceneObject*> trees;
    for (const Ref<SceneObject>& object : objects) {
        // The exchange drops duplicates, as the second entry finds the flag already false.
        if (object && std::exchange(object->isInWorld, false)) trees.push_back(object.Get());
    }
    SceneObject::UpdateActivity(trees);

    std::vector<Component*> going;
    for (const SceneObject* tree : trees) CollectComponents(*tree, going);
    for (Component* component : going) {
        // An object and its descendant may both be listed, which collects the descendant's
        // components twice; the flag lets `OnDestroy` run once.
        if (!std::exchange(component->doomed, true) && component->created) component->OnDestroy();
    }

    going.clear();  // `OnDestroy` may have added some
    for (const SceneObject* tree : trees) CollectComponents(*tree, going);
    // Sweeps each affected list once, so 1000 components of one type cost one pass and not 1000.
    // It reads `doomed` from the components, so it must precede the deletion.
    std::vector<bool> isTypeAffected(byType.size());
    for (Component* component : going) {
        component->doomed = true;
        isTypeAffected[component->type->index] = true;
    }
    for (size_t type = 0; type < byType.size(); ++type) {
        if (isTypeAffected[type])
            std::erase_if(byType[type], [](const Component* listed) { return listed->doomed; });
    }

    // All trees are unlinked before any is deleted. If a parent and its child are both listed, the
    // child has left the parent's list by then, so each is freed once.
    for (SceneObject* tree : trees) std::erase(tree->parent ? tree->parent->children : roots, tree);
    for (SceneObject* tree : trees) delete tree;
}
