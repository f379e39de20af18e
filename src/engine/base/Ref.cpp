#include "engine/base/Ref.h"

#include "engine/base/Log.h"

namespace {
uint32_t firstFree = 0;
}

Referable::Slot Referable::emptySlot;
Referable::Slot* Referable::slots = &emptySlot;

Referable::Referable() {
    handle.index = TakeSlot();
    handle.generation = slots[handle.index].generation;
    slots[handle.index].tenant = this;
}

Referable::~Referable() {
    slots[handle.index] = {.generation = handle.generation + 1, .nextFree = firstFree};
    firstFree = handle.index;
}

uint32_t Referable::TakeSlot() {
    if (const uint32_t index = firstFree) {
        firstFree = slots[index].nextFree;
        return index;
    }
    // Never freed: objects held in static fields may outlive any other owner.
    static auto* const table = new std::vector<Slot>(1);
    table->emplace_back();
    slots = table->data();
    return static_cast<uint32_t>(table->size() - 1);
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
    const bool isInside = handle.index < pairs.size() && pairs[handle.index].original == handle;
    return isInside ? pairs[handle.index].copy : handle;
}

void RefMap::Clear() {
    for (const uint32_t index : filled) pairs[index] = {};
    filled.clear();
}
