#include "engine/scene/Sequence.h"

#include <sanitizer/asan_interface.h>

#include "engine/scene/World.h"

namespace {

/// Coroutine frames that have been used before, by size.
class FramePool {
public:
    ~FramePool() {
        for (const std::vector<void*>& frames : shelves) {
            for (void* frame : frames) ::operator delete(frame);
        }
    }

    void* Take(size_t size) {
        const size_t shelf = ShelfOf(size);
        if (shelf >= shelves.size()) shelves.resize(shelf + 1);
        if (shelves[shelf].empty()) return ::operator new(shelf* sizeStep);
        void* frame = shelves[shelf].back();
        shelves[shelf].pop_back();
        ASAN_UNPOISON_MEMORY_REGION(frame, size);
        return frame;
    }

    void Give(void* frame, size_t size) {
        ASAN_POISON_MEMORY_REGION(frame, size);
        shelves[ShelfOf(size)].push_back(frame);
    }

private:
    static constexpr size_t sizeStep = 64;
    static size_t ShelfOf(size_t size) { return (size + sizeStep - 1) / sizeStep; }

    std::vector<std::vector<void*>> shelves;
} framePool;

}  // namespace

void* Sequence::promise_type::operator new(size_t size) {
    return framePool.Take(size);
}

void Sequence::promise_type::operator delete(void* frame, size_t size) {
    framePool.Give(frame, size);
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    World::Current().scheduler.Suspend(waiting, *this);
}

bool SequenceHandle::IsRunning() const {
    return World::Current().scheduler.IsRunning(*this);
}

void SequenceHandle::Stop() const {
    World::Current().scheduler.Stop(*this);
}
