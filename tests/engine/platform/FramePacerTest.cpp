/*
 * Drives a FramePacer with a simulated clock, so ten seconds of frames take no real waiting. Pace
 * asks for a plan, lets the test's function decide when that frame is done, and feeds this time
 * back as the moment of the next plan.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/platform/FramePacer.h"

namespace {

using testing::Each;
using testing::FloatNear;

constexpr int rate = 60;
constexpr float period = 1.0f / rate;

struct Paced {
    std::vector<float> lengths;
    double elapsed = 0;
};

/// Ten seconds' worth of frames; `finish` says when a frame that started at a time is done.
Paced Pace(const std::function<double(double start, int frame)>& finish) {
    FramePacer pacer;
    Paced paced;
    for (int i = 0; i < 10 * rate; ++i) {
        const FramePacer::Frame frame = pacer.Plan(paced.elapsed, rate);
        paced.lengths.push_back(frame.seconds);
        paced.elapsed = finish(frame.start, i);
    }
    return paced;
}

TEST(FramePacer, KeepsTheTargetRateWithEqualFramesOnAnyDisplay) {
    for (const double hertz : {60.0, 75.0, 144.0, 240.0}) {
        const Paced paced = Pace([&](double start, int frame) {
            // One frame in fifty overruns the period of 16.7 ms. At 60 hertz it is left out, since
            // a display no faster than the target offers no spare refresh to catch up with.
            const double work = frame % 50 == 7 ? 0.019 : 0.003;
            // A picture appears at the next refresh, so the end is rounded up: at 144 hertz, 3 ms
            // of work from time 0 ends at 6.9 ms.
            return std::ceil((start + (hertz > rate ? work : 0.003)) * hertz) / hertz;
        });
        EXPECT_NEAR(paced.elapsed, 10, 2 * period) << hertz;
        EXPECT_THAT(paced.lengths, Each(FloatNear(period, 1e-6f))) << hertz;
    }
}

TEST(FramePacer, ASlowMachineGetsItsTrueSteadyFrameTime) {
    const Paced paced = Pace([](double start, int) { return start + 0.025; });
    // The first five frames are left for the pacer to settle.
    EXPECT_THAT(std::span(paced.lengths).subspan(5), Each(FloatNear(0.025f, 1e-6f)));
}

TEST(FramePacer, AStallIsNotFollowedByARush) {
    const Paced paced = Pace([](double start, int frame) { return start + (frame == 10 ? 5 : 0.001); });
    // 600 frames at the target rate take 10 seconds and the stall adds 5; hurrying to catch up
    // would end nearer to 10.
    EXPECT_NEAR(paced.elapsed, 15, 4 * period);
}

}  // namespace
