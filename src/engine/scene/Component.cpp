#include "engine/scene/Component.h"

#include "engine/scene/World.h"

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Create();
    UpdateRunning();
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
    created = true;
    OnCreate();
}

void Component::UpdateRunning() {
    const bool shouldRun = created && enabled && !doomed && object->IsActive();
    if (running == shouldRun) return;
    running = shouldRun;
    if (running) {
        World::Current().Join(*this);
        OnEnable();
    } else {
        World::Current().Leave(*this);
        OnDisable();
    }
}
