#pragma once

#include "engine/base/Room.h"
#include "engine/scene/Component.h"

/// The running components that override one of the per-frame callbacks, in the order they were enabled.
/// Leaving makes a hole, so that components can come and go while the list is walked.
class CallbackList {
public:
    explicit CallbackList(Callback callback) : callback(callback) {}

    void Add(Component& component) {
        if (!component.Overrides(callback)) return;
        PlaceOf(component) = static_cast<int>(members.size());
        members.push_back(&component);
    }

    void Remove(Component& component) {
        if (PlaceOf(component) < 0) return;
        members[std::exchange(PlaceOf(component), -1)] = nullptr;
        hasHoles = true;
    }

    void CloseHoles() {
        if (!std::exchange(hasHoles, false)) return;
        int count = 0;
        for (Component* member : members) {
            if (!member) continue;
            PlaceOf(*member) = count;
            members[count++] = member;
        }
        members.resize(count);
    }

    void ShrinkToFit() {
        CloseHoles();
        ShrinkToPowerOfTwo(members);
    }

    size_t Size() const { return members.size(); }
    /// Null for a hole.
    Component* At(size_t index) const { return members[index]; }

private:
    int& PlaceOf(Component& component) const { return component.listed[static_cast<int>(callback)]; }

    Callback callback;
    std::vector<Component*> members;
    bool hasHoles = false;
};
