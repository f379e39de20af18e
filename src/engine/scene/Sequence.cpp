/*
 * Recycles the memory of coroutine frames and passes waits and handle calls on to the scheduler of
 * the current world. A frame is taken from one shared pool when a sequence is created and given
 * back when its coroutine is destroyed.
 */
#include "engine/scene/Sequence.h"

#include <sanitizer/asan_interface.h>

#include <bit>

#include "engine/base/Room.h"
#include "engine/scene/World.h"

namespace {

/// Coroutine frames that have been used before, by size.
class FramePool {
public:
    ~FramePool() {
        for (const Shelf& shelf : shelves) {
            for (void* frame : shelf.idle) ::operator delete(frame);
        }
    }

    void* Take(size_t size) {
        const size_t index = ShelfOf(size);
        if (index >= shelves.size()) shelves.resize(index + 1);
        Shelf& shelf = shelves[index];
        if (shelf.idle.empty()) {
            shelf.idle.reserve(std::bit_ceil(++shelf.made));  // so that giving one back never allocates
            return ::operator new(index* sizeStep);
        }
        void* frame = shelf.idle.back();
        shelf.idle.pop_back();
        ASAN_UNPOISON_MEMORY_REGION(frame, size);
        return frame;
    }

    // The size must be the one given to `Take`, since it alone picks the shelf.
    void Give(void* frame, size_t size) {
        ASAN_POISON_MEMORY_REGION(frame, size);
        shelves[ShelfOf(size)].idle.push_back(frame);
    }

    void FreeIdle() {
        for (Shelf& shelf : shelves) {
            for (void* frame : shelf.idle) ::operator delete(frame);
            // `made` counts idle frames and those in use, so 5 made with 3 idle leaves 2, and room
            // is reserved for those to come back.
            shelf.made -= shelf.idle.size();
            shelf.idle.clear();
            ShrinkToPowerOfTwo(shelf.idle);
            if (shelf.made > 0) shelf.idle.reserve(std::bit_ceil(shelf.made));
        }
    }

private:
    struct Shelf {
        std::vector<void*> idle;
        size_t made = 0;
    };

    static constexpr size_t sizeStep = 64;
    // Rounds up, so sizes 65 to 128 share shelf 2, whose frames are all allocated with 128 bytes.
    static size_t ShelfOf(size_t size) { return (size + sizeStep - 1) / sizeStep; }

    std::vector<Shelf> shelves;
} framePool;

}  // namespace

void* Sequence::promise_type::operator new(size_t size) {
    return framePool.Take(size);
}

void Sequence::promise_type::operator delete(void* frame, size_t size) {
    framePool.Give(frame, size);
}

void FreeIdleSequenceFrames() {
    framePool.FreeIdle();
}

// The scheduler files the wait under the task it is resuming, so this works only inside a sequence
// that it runs.
void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    World::Current().scheduler.Suspend(waiting, *this);
}

bool SequenceHandle::IsRunning() const {
    return World::Current().scheduler.IsRunning(*this);
}

void SequenceHandle::Stop() const {
    World::Current().scheduler.Stop(*this);
}
