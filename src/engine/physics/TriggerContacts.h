#pragma once

#include "engine/scene/Component.h"

class ColliderIndex;
class LayerShapes;

/// Finds what the triggers touch after each step, and tells the components of both sides.
class TriggerContacts {
public:
    TriggerContacts();

    /// Ends come first, then begins and stays; each in the order of the older collider, then the younger.
    void Update(ColliderIndex& index);
    /// For a collider that stops running: its contacts end now, and those not yet told of never begin.
    void EndAllOf(Collider& collider);

private:
    /// Two colliders that overlap, the older first.
    struct Pair {
        uint64_t key;
        std::array<Collider*, 2> colliders;
    };

    /// One side of a contact. It keeps to the lives that the contact began in.
    struct Party {
        Collider* collider;
        int nextContact = -1;  // of the same collider
        LifeRef<SceneObject> object;
        LifeRef<SceneObject> bodyObject;  // when that is another one
    };

    enum class State : uint8_t {
        New,
        Lasting,
        Parted,  // its end is still to be told
        Over,    // its colliders may no longer exist
    };

    struct Contact {
        uint64_t key;
        State state;
        std::array<Party, 2> parties;
    };

    void FindPairs(LayerShapes& first, LayerShapes& second);
    void MergePairs();
    void LinkToColliders();
    void Announce(Contact& contact);
    static void End(Contact& contact);
    static void Tell(const Contact& contact, Callback callback);

    std::vector<Pair> pairs;
    std::vector<Contact> contacts;  // by key
    std::vector<Contact> previous;
    uint32_t pass = 0;
    const Contact* announcing = nullptr;
};
