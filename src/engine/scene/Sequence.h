#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/base/Ref.h"

/// What a sequence can `co_await`. Every wait lasts at least until the next frame.
struct Wait {
    enum class Clock : uint8_t { Frame, Scaled, Real };

    Clock clock;
    float seconds;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}
};

/// Stands still while the time scale is 0.
inline Wait Seconds(float seconds) {
    return {Wait::Clock::Scaled, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::Clock::Real, seconds};
}

/// Also while the time scale is 0.
inline Wait NextFrame() {
    return {Wait::Clock::Frame, 0};
}

/// Something that takes time, written as a coroutine. Hand it to `Component::Start`, or `co_await` it from
/// another sequence to run it as a part of that one.
///
/// Take parameters by value, and objects as `Ref`s: the caller's references are gone after the first wait.
/// Never write one as a capturing lambda, and name any braced temporary before passing it into a
/// `co_await` operand, which g++ 12 would destroy twice.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        struct ResumeCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        std::coroutine_handle<> caller = std::noop_coroutine();

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() const { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }

        // Frames are recycled, so starting a sequence allocates nothing once the game is warm.
        static void* operator new(size_t size);
        static void operator delete(void* frame, size_t size);
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}

    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }

    ~Sequence() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        coroutine.promise().caller = caller;
        return coroutine;
    }
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Sequence(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

/// Names a started sequence. It is safe to keep, and to use after the sequence has ended.
class SequenceHandle {
public:
    SequenceHandle() = default;

    bool IsRunning() const;
    /// A sequence that stops itself runs on to its next wait and ends there.
    void Stop() const;

private:
    friend class Scheduler;
    explicit SequenceHandle(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Frees the frames that ended sequences leave for the next ones to use.
void FreeIdleSequenceFrames();
