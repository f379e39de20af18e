/*
 * Backs weak references with a table of slots. A Referable takes a slot when constructed and gives
 * it back when destroyed, while a Handle resolves only if its generation still matches the slot's.
 * The static slots and slotCount mirror the vector, so whatever resizes it must refresh both.
 * RefMap translates handles while a tree is copied.
 */
#include "engine/base/Ref.h"

#include "engine/base/Log.h"
#include "engine/base/Room.h"

namespace {
// Head of a list threaded through the free slots; 0 ends it, since slot 0 is never handed out.
uint32_t firstFree = 0;
uint32_t lastGeneration = 0;  // a freed slot has generation 0, which no tenant is given
}  // namespace

Referable::Slot Referable::emptySlot;
Referable::Slot* Referable::slots = &emptySlot;
uint32_t Referable::slotCount = 1;

Referable::Referable() {
    handle.index = TakeSlot();
    handle.generation = ++lastGeneration;
    slots[handle.index] = {.tenant = this, .generation = handle.generation};
}

Referable::~Referable() {
    // Resetting the whole slot also clears its generation, so old handles stop matching at once.
    slots[handle.index] = {.nextFree = firstFree};
    firstFree = handle.index;
}

std::vector<Referable::Slot>& Referable::Table() {
    // Never freed: objects held in static fields may outlive any other owner.
    static auto* const table = new std::vector<Slot>(1);
    return *table;
}

uint32_t Referable::TakeSlot() {
    if (const uint32_t index = firstFree) {
        firstFree = slots[index].nextFree;
        return index;
    }
    std::vector<Slot>& table = Table();
    table.emplace_back();
    // Growing may have moved the slots.
    slots = table.data();
    slotCount = static_cast<uint32_t>(table.size());
    return slotCount - 1;
}

void Referable::ShrinkTable() {
    std::vector<Slot>& table = Table();
    while (table.size() > 1 && !table.back().tenant) table.pop_back();
    ShrinkToPowerOfTwo(table);  // where the survivors happen to sit then changes nothing
    slots = table.data();
    slotCount = static_cast<uint32_t>(table.size());
    firstFree = 0;
    for (uint32_t index = slotCount - 1; index > 0; --index) {
        // Walking downwards leaves the lowest index at the head: with 2 and 5 free, 5 points to 0,
        // 2 points to 5, and firstFree ends as 2.
        if (!table[index].tenant) table[index].nextFree = std::exchange(firstFree, index);
    }
}

void Referable::ReportEmptyRef() {
    Log::Fatal("an empty Ref was followed");
}

void RefMap::Add(const Referable& original, const Referable& copy) {
    const Handle handle = original.GetHandle();
    if (handle.index >= pairs.size()) pairs.resize(handle.index + 1);
    pairs[handle.index] = {handle, copy.GetHandle()};
    filled.push_back(handle.index);
}

Handle RefMap::Map(Handle handle) const {
    // The full handle is compared, as the index alone could belong to an earlier tenant of the
    // slot.
    const bool isInside = handle.index < pairs.size() && pairs[handle.index].original == handle;
    return isInside ? pairs[handle.index].copy : handle;
}

void RefMap::Clear() {
    // Touches only the entries that were filled, and keeps the room for the next copy.
    for (const uint32_t index : filled) pairs[index] = {};
    filled.clear();
}
