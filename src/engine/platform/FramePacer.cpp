#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

FramePacer::Frame FramePacer::Plan(double now, int framesPerSecond) {
    const double period = 1.0 / framesPerSecond;
    const double due = lastBeat ? *lastBeat + period : now;
    // Up to one period of lateness is made up for by sleeping less. The rest is time that really passed.
    const double lost = std::max(0.0, now - due - period);
    lastBeat = due + lost;
    return {.start = std::max(now, due), .seconds = static_cast<float>(period + lost)};
}

float FramePacer::Wait(int framesPerSecond) {
    using Seconds = std::chrono::duration<double>;
    const double now = Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
    const Frame frame = Plan(now, framesPerSecond);
    std::this_thread::sleep_for(Seconds(frame.start - now));
    return frame.seconds;
}
