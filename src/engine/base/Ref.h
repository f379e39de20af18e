#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

/// Names a slot of the table of living things, and which of that slot's tenants is meant.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

/// Anything a `Ref` can point at: scene objects and components.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    Handle GetHandle() const { return handle; }

    static Referable* Resolve(Handle handle) {
        if (handle.index >= slotCount) return nullptr;
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.tenant : nullptr;
    }

    /// Drops the free slots past the last one in use, and hands out the lowest free ones first from now on.
    /// Generations never repeat, so a reference to a dropped slot still reads as empty.
    static void ShrinkTable();

    [[noreturn]] static void ReportEmptyRef();

private:
    struct Slot {
        Referable* tenant = nullptr;
        uint32_t generation = 0;
        uint32_t nextFree = 0;
    };

    static Slot emptySlot;  // stands in for the table until something is made
    static Slot* slots;     // slot 0 stays empty, for empty references
    static uint32_t slotCount;
    static std::vector<Slot>& Table();
    static uint32_t TakeSlot();

    Handle handle;
};

/// A reference that may be kept: it reads as empty once its target is destroyed, and stays valid
/// while the target is only inactive. `T` may be incomplete where the reference is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(Handle handle) : handle(handle) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : handle(target ? target->GetHandle() : Handle{}) {}

    T* Get() const { return static_cast<T*>(Referable::Resolve(handle)); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* target = Get();
        if (!target) Referable::ReportEmptyRef();
        return *target;
    }

    explicit operator bool() const { return Referable::Resolve(handle) != nullptr; }
    bool operator==(const Ref& other) const {
        return Referable::Resolve(handle) == Referable::Resolve(other.handle);
    }

    Handle GetHandle() const { return handle; }

private:
    Handle handle;
};

/// While a tree of objects is copied: which copy stands for each original.
class RefMap {
public:
    void Add(const Referable& original, const Referable& copy);
    /// The copy's handle, or `handle` itself when it points outside the tree.
    Handle Map(Handle handle) const;
    void Clear();

private:
    struct Pair {
        Handle original;
        Handle copy;
    };

    std::vector<Pair> pairs;       // by the original's index
    std::vector<uint32_t> filled;  // the indices in use
};
