#include "engine/scene/Scheduler.h"

#include "engine/base/Room.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"

namespace {
// Generations never repeat, so a handle kept from an earlier engine cannot name a task of this one.
uint32_t lastGeneration = 0;
}  // namespace

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence) {
    if (freeTasks.empty()) {
        freeTasks.push_back(static_cast<uint32_t>(tasks.size()));
        tasks.emplace_back();
        freeTasks.reserve(tasks.capacity());  // so that ending one never allocates
    }
    const uint32_t index = freeTasks.back();
    freeTasks.pop_back();

    Task& task = tasks[index];
    task.waiting = sequence.coroutine;
    task.sequence = std::move(sequence);
    task.owner = &owner;
    task.generation = ++lastGeneration;
    task.previous = 0;
    task.next = std::exchange(owner.firstSequence, index);
    if (task.next) tasks[task.next].previous = index;

    const SequenceHandle handle(Handle{index, task.generation});
    startOrder.push_back(handle);
    Resume(index);
    return handle;
}

bool Scheduler::IsRunning(SequenceHandle sequence) const {
    const auto [index, generation] = sequence.handle;
    return index < tasks.size() && tasks[index].generation == generation && tasks[index].owner;
}

void Scheduler::Stop(SequenceHandle sequence) {
    if (IsRunning(sequence)) Stop(sequence.handle.index);
}

void Scheduler::StopAll(Component& owner) {
    while (owner.firstSequence) Stop(owner.firstSequence);
}

void Scheduler::ResumeDue() {
    // NOLINTNEXTLINE(modernize-loop-convert): a resumed sequence may start others, which reallocates the list
    for (size_t i = 0, count = startOrder.size(); i < count; ++i) {
        const SequenceHandle sequence = startOrder[i];
        if (IsRunning(sequence) && IsDue(tasks[sequence.handle.index])) Resume(sequence.handle.index);
    }
    std::erase_if(startOrder, [this](SequenceHandle sequence) { return !IsRunning(sequence); });
}

// The free tasks past the last one in use go. Generations never repeat, so a handle to one of them still
// reads as ended.
void Scheduler::ShrinkToFit() {
    while (tasks.size() > 1 && !tasks.back().owner) tasks.pop_back();
    ShrinkToPowerOfTwo(tasks);  // which tasks the survivors and the new scene took then changes nothing
    std::erase_if(freeTasks, [this](uint32_t index) { return index >= tasks.size(); });
    ShrinkToPowerOfTwo(freeTasks);
    freeTasks.reserve(tasks.capacity());
    std::erase_if(startOrder, [this](SequenceHandle sequence) { return !IsRunning(sequence); });
    ShrinkToPowerOfTwo(startOrder);
}

void Scheduler::Suspend(std::coroutine_handle<> waiting, Wait wait) {
    Task& task = tasks[current];
    task.waiting = waiting;
    task.clock = wait.clock;
    task.waitFrame = Time::FrameCount();
    task.wakeTime = (wait.clock == Wait::Clock::Scaled ? Time::Now() : Time::UnscaledNow()) + wait.seconds;
}

bool Scheduler::IsDue(const Task& task) {
    // Without it, rounding would decide whether 0.1 s is six frames or seven.
    constexpr double tolerance = 0.00001;
    if (task.waitFrame == Time::FrameCount()) return false;
    if (task.clock == Wait::Clock::Scaled)
        return Time::Delta() > 0 && Time::Now() + tolerance >= task.wakeTime;
    return Time::UnscaledNow() + tolerance >= task.wakeTime;
}

void Scheduler::Resume(uint32_t index) {
    const uint32_t outer = std::exchange(current, index);
    tasks[index].isOnStack = true;
    tasks[index].waiting.resume();
    current = outer;

    Task& task = tasks[index];  // looked up again: the step may have started others
    task.isOnStack = false;
    if (task.owner && task.sequence.coroutine.done()) Unlink(task);
    if (!task.owner) Free(index);
}

void Scheduler::Stop(uint32_t index) {
    Unlink(tasks[index]);
    if (!tasks[index].isOnStack) Free(index);
}

void Scheduler::Unlink(Task& task) {
    (task.previous ? tasks[task.previous].next : task.owner->firstSequence) = task.next;
    if (task.next) tasks[task.next].previous = task.previous;
    task.owner = nullptr;
}

void Scheduler::Free(uint32_t index) {
    // Its locals are destroyed last, when the tables are sound again.
    const Sequence ended = std::move(tasks[index].sequence);
    freeTasks.push_back(index);
}
