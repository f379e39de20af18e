#pragma once

#include <ctime>

// What the benchmarks share.

inline constexpr int warmUpFrames = 120;
inline constexpr int timedFrames = 600;

/// This thread's own processor time, which a busy machine disturbs far less than the wall clock.
inline double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}
