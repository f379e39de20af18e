/*
 * Each Update gathers the overlapping pairs that involve a trigger, merges them by key with the
 * contacts of the last one, and calls the components of both sides. The merge settles what has
 * begun, lasted or parted, and links laid through the colliders let EndAllOf find the contacts of
 * one collider without a search. Update reshapes the list only before the first callback. After
 * that only states and list heads change, so references and indexes stay good when a callback
 * leads to EndAllOf.
 */
#include "engine/physics/TriggerContacts.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderIndex.h"

namespace {

constexpr size_t roomyContactCount = 8192;

SceneObject* BodyObjectOf(const Collider& collider) {
    const Body* body = collider.AttachedBody();
    return body ? &body->Object() : nullptr;
}

bool ArePartsOfOneThing(const Collider& a, const Collider& b) {
    const Body* body = a.AttachedBody();
    // Two colliders without a body do not count as sharing one.
    return &a.Object() == &b.Object() || (body && body == b.AttachedBody());
}

// The size is read anew each round, so a component added by a callback is reached too. An empty
// reference, such as a bodyObject left null, is told nothing.
void TellComponents(const LifeRef<SceneObject>& object, Callback callback, Collider& other) {
    // Any callback may add a component or end the object's life.
    for (size_t i = 0; object && object->IsActive() && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (!component.Overrides(callback) || !component.IsRunning()) continue;
        switch (callback) {
            case Callback::TriggerBegin: component.OnTriggerBegin(other); break;
            case Callback::TriggerStay: component.OnTriggerStay(other); break;
            default: component.OnTriggerEnd(other); break;
        }
    }
}

}  // namespace

TriggerContacts::TriggerContacts() {
    pairs.reserve(roomyContactCount);
    contacts.reserve(roomyContactCount);
    previous.reserve(roomyContactCount);
}

void TriggerContacts::Update(ColliderIndex& index) {
    pairs.clear();
    index.ForEachMeeting([this](LayerShapes& first, LayerShapes& second) { FindPairs(first, second); });
    MergePairs();
    // EndAllOf walks these links, so they must be laid before the first callback.
    LinkToColliders();

    for (Contact& contact : contacts) {
        if (contact.state == State::Parted) End(contact);
    }
    for (Contact& contact : contacts) {
        if (contact.state != State::Over) Announce(contact);
    }
}

void TriggerContacts::EndAllOf(Collider& collider) {
    // A head from an earlier pass indexes an older list and counts as none. Taking the head away
    // makes a second call find nothing.
    int index = collider.contactPass == pass ? std::exchange(collider.firstContact, -1) : -1;
    while (index >= 0) {
        Contact& contact = contacts[index];
        index = contact.parties[contact.parties[0].collider == &collider ? 0 : 1].nextContact;
        // This contact is in the middle of its begin or stay, so Announce sends the end once both
        // sides have heard.
        if (&contact == announcing) {
            contact.state = State::Parted;
        } else if (contact.state == State::New) {
            // Its begin was never told, so no end is due.
            contact.state = State::Over;
        } else if (contact.state != State::Over) {
            End(contact);
        }
    }
}

/// Only the smaller layer is sorted into a grid; the larger is walked.
void TriggerContacts::FindPairs(LayerShapes& first, LayerShapes& second) {
    const bool isFirstLarger = first.PieceCount() > second.PieceCount();
    LayerShapes& walked = isFirstLarger ? first : second;
    LayerShapes& searched = isFirstLarger ? second : first;
    walked.ForEach([&](Collider& a, const Convex& pieceOfA) {
        searched.ForEachNear(pieceOfA.bounds, [&](Collider& b, const Convex& pieceOfB) {
            if (!a.isTrigger && !b.isTrigger) return;
            // Within one layer a pair comes up from both sides. Only the walk from the older
            // collider counts, which also drops a collider that meets itself.
            if (&first == &second && a.serial >= b.serial) return;
            if (!pieceOfA.Overlaps(pieceOfB) || ArePartsOfOneThing(b, a)) return;
            const auto [older, younger] = a.serial < b.serial ? std::pair(&a, &b) : std::pair(&b, &a);
            // The older serial fills the high half, so sorting by key sorts by older, then
            // younger: serials 2 and 7 give 8589934599, before any pair whose older is 3.
            pairs.push_back({uint64_t{older->serial} << 32 | younger->serial, {older, younger}});
        });
    });
}

/// Makes the new list of contacts from the last one and the pairs that overlap now.
void TriggerContacts::MergePairs() {
    std::ranges::sort(pairs, {}, &Pair::key);
    // Colliders of several pieces can yield the same pair more than once.
    pairs.erase(std::ranges::unique(pairs, {}, &Pair::key).begin(), pairs.end());
    // These must go before LinkToColliders follows their collider pointers. If such a pair
    // overlaps again, it starts as New.
    std::erase_if(contacts, [](const Contact& contact) { return contact.state == State::Over; });
    std::swap(contacts, previous);
    contacts.clear();

    auto old = previous.begin();
    const auto partWithThoseBefore = [&](uint64_t key) {
        for (; old != previous.end() && old->key < key; ++old)
            contacts.emplace_back(*old).state = State::Parted;
    };
    // Both lists are in key order, so one walk is enough: old keys 3, 5, 8 and pairs 5, 7 give 3
    // Parted, 5 kept, 7 New, 8 Parted.
    for (const Pair& pair : pairs) {
        partWithThoseBefore(pair.key);
        if (old != previous.end() && old->key == pair.key) {
            contacts.push_back(*old++);
        } else {
            contacts.push_back({pair.key, State::New, {Party{pair.colliders[0]}, Party{pair.colliders[1]}}});
        }
    }
    partWithThoseBefore(UINT64_MAX);
}

void TriggerContacts::LinkToColliders() {
    ++pass;
    // Going backwards and linking at the head leaves each collider's list in key order.
    for (int index = static_cast<int>(contacts.size()) - 1; index >= 0; --index) {
        for (Party& party : contacts[index].parties) {
            Collider& collider = *party.collider;
            party.nextContact = collider.contactPass == pass ? collider.firstContact : -1;
            collider.firstContact = index;
            collider.contactPass = pass;
        }
    }
}

/// Both sides hear of it, even when the first to hear switches a collider off; the end follows after that.
void TriggerContacts::Announce(Contact& contact) {
    const bool isNew = std::exchange(contact.state, State::Lasting) == State::New;
    if (isNew) {
        // The objects are noted once, at the begin, so that the stays and the end go to the same
        // ones.
        for (Party& party : contact.parties) {
            SceneObject* object = &party.collider->Object();
            SceneObject* bodyObject = BodyObjectOf(*party.collider);
            party.object = object;
            party.bodyObject = bodyObject != object ? bodyObject : nullptr;
        }
    }
    announcing = &contact;
    Tell(contact, isNew ? Callback::TriggerBegin : Callback::TriggerStay);
    // Cleared before End, or an EndAllOf from an end callback would mark the contact Parted again.
    announcing = nullptr;
    if (contact.state == State::Parted) End(contact);
}

void TriggerContacts::End(Contact& contact) {
    // Set before telling, so that an EndAllOf from within a callback does not tell the end twice.
    contact.state = State::Over;
    Tell(contact, Callback::TriggerEnd);
}

void TriggerContacts::Tell(const Contact& contact, Callback callback) {
    for (const int side : {0, 1}) {
        Collider& other = *contact.parties[1 - side].collider;
        TellComponents(contact.parties[side].object, callback, other);
        TellComponents(contact.parties[side].bodyObject, callback, other);
    }
}
