/*
 * Derives whether a component is running from its own flags and its object's state, and tells the
 * World and the callbacks when that changes. Create must precede UpdateRunning, since only a
 * created component can run.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Create();
    UpdateRunning();
}

void Component::SetFrameCalls(bool value) {
    constexpr uint8_t frameBit = 1 << static_cast<int>(Callback::Frame);
    if ((type->overrides & frameBit) == 0 || Overrides(Callback::Frame) == value) return;
    // The bit must change before Add, which skips components whose bit is off.
    overrides ^= frameBit;
    if (!running) return;
    CallbackList& frames = World::Current().frames;
    if (value) {
        frames.Add(*this);
    } else {
        frames.Remove(*this);
    }
}

SequenceHandle Component::Start(Sequence sequence) {
    return object->IsActive() ? World::Current().scheduler.Start(*this, std::move(sequence))
                              : SequenceHandle();
}

void Component::StopAllSequences() {
    if (firstSequence) World::Current().scheduler.StopAll(*this);
}

void Component::Create() {
    if (created || !object->IsActive()) return;
    // Set first, so that OnCreate cannot be entered again if it calls SetEnabled.
    created = true;
    OnCreate();
}

void Component::UpdateRunning() {
    const bool shouldRun = created && enabled && !doomed && object->IsActive();
    if (running == shouldRun) return;
    // Stored before the callbacks, so that a nested call compares against the new state.
    running = shouldRun;
    if (running) {
        World::Current().Join(*this);
        OnEnable();
    } else {
        World::Current().Leave(*this);
        OnDisable();
    }
}
