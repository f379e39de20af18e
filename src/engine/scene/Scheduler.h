#pragma once

#include <vector>

#include "engine/scene/Sequence.h"

class Component;

/// Owns the running sequences and resumes them, oldest first, when their waits are over.
class Scheduler {
public:
    SequenceHandle Start(Component& owner, Sequence sequence);
    bool IsRunning(SequenceHandle sequence) const;
    void Stop(SequenceHandle sequence);
    void StopAll(Component& owner);
    void ResumeDue();
    /// Keeps no more room than the sequences still running need.
    void ShrinkToFit();

    /// Called by the sequence that is running, as it begins to wait.
    void Suspend(std::coroutine_handle<> waiting, Wait wait);

private:
    /// The tasks of one owner form a list that starts at its `firstSequence`; 0 ends it.
    struct Task {
        Sequence sequence;
        std::coroutine_handle<> waiting;  // the innermost of its nested coroutines
        Component* owner = nullptr;       // null once stopped
        double wakeTime = 0;
        int64_t waitFrame = 0;
        Wait::Clock clock = Wait::Clock::Frame;
        bool isOnStack = false;
        uint32_t generation = 0;
        uint32_t next = 0;
        uint32_t previous = 0;
    };

    static bool IsDue(const Task& task);
    void Resume(uint32_t index);
    void Stop(uint32_t index);
    void Unlink(Task& task);
    void Free(uint32_t index);

    std::vector<Task> tasks = std::vector<Task>(1);
    std::vector<uint32_t> freeTasks;
    std::vector<SequenceHandle> startOrder;
    uint32_t current = 0;
};
