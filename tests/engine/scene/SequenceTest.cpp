/*
 * Checks coroutine sequences run by a component: how long waits take, what ends a sequence, and
 * what starting one costs. A Stepper counts the steps its sequences take and the coroutine frames
 * still open, so a test can tell a sequence that stopped from one whose memory was released too.
 * Tests start a sequence, advance the world by frames or seconds, and compare the counters and the
 * handle.
 */
#include "engine/base/Time.h"
#include "engine/scene/Register.h"
#include "playtest/AllocationCount.h"
#include "support/TestWorld.h"

namespace {

/// Counts the steps that its sequences take.
class Stepper final : public Component {
public:
    int steps = 0;
    int openFrames = 0;  // coroutine frames not yet destroyed
    SequenceHandle running;

    void Step() { ++steps; }

    Sequence StepAround(Wait wait) {
        const Open open(*this);
        Step();
        co_await wait;
        Step();
    }

    // Steps at the start and end of each half, so the count goes 1, then 2 and 3 together after
    // the first wait, then 4.
    Sequence Twice(Wait wait) {
        co_await StepAround(wait);
        co_await StepAround(wait);
    }

    // Waits a frame before calling end, so that the caller has stored the handle by then. The step
    // after end still runs, but the one after the next wait must not.
    Sequence EndsItself(std::function<void()> end) {
        const Open open(*this);
        co_await NextFrame();
        end();
        Step();
        co_await NextFrame();
        Step();
    }

private:
    // Lives as a local of the coroutine, so its destructor also runs when a waiting coroutine is
    // destroyed before its end.
    struct Open {
        explicit Open(Stepper& owner) : owner(owner) { ++owner.openFrames; }
        ~Open() { --owner.openFrames; }
        Stepper& owner;
    };
};

class SequenceTest : public testing::Test {
protected:
    static Stepper& MakeStepper() {
        RegisterComponents<Stepper>();
        return CreateObject("stepper").Add<Stepper>();
    }

    // Declared before the stepper because members are built in this order, and the stepper's
    // object needs a world to be created in.
    TestWorld world;
    Stepper& stepper = MakeStepper();
};

TEST_F(SequenceTest, EachWaitFollowsItsOwnClock) {
    struct Case {
        Wait wait;
        float timeScale;
        int frames;  // -1 for never
    };
    // The world advances 60 frames a second, so 0.1 seconds take 6 frames, or 12 at half speed. At
    // a time scale of 0 even a wait of zero seconds never ends, while real time and frames go on.
    const Case cases[] = {{Seconds(0.1f), 1, 6}, {Seconds(0.1f), 0.5f, 12}, {Seconds(0), 1, 1},
                          {Seconds(0), 0, -1},   {RealSeconds(0.1f), 0, 6}, {NextFrame(), 0, 1}};
    for (const Case& test : cases) {
        Time::SetScale(test.timeScale);
        stepper.steps = 0;
        const SequenceHandle sequence = stepper.Start(stepper.StepAround(test.wait));
        EXPECT_EQ(stepper.steps, 1) << "the first step runs inside Start";

        const int64_t start = Time::FrameCount();
        const bool ended = world.RunUntil([&] { return !sequence.IsRunning(); }, 1);
        EXPECT_EQ(ended ? Time::FrameCount() - start : -1, test.frames);
        // Ends the case that never finishes, so it cannot add steps to the next one.
        sequence.Stop();
    }
}

TEST_F(SequenceTest, ItOutlivesDisablingButNotDeactivation) {
    const SequenceHandle sequence = stepper.Start(stepper.Twice(Seconds(0.1f)));
    stepper.SetEnabled(false);
    world.RunSeconds(0.15f);
    EXPECT_EQ(stepper.steps, 3);

    stepper.Object().SetActive(false);
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_EQ(stepper.openFrames, 0);
    // An inactive object refuses new sequences without running their first step, so the count is
    // still 3 below.
    EXPECT_FALSE(stepper.Start(stepper.StepAround(NextFrame())).IsRunning());

    stepper.Object().SetActive(true);
    world.RunSeconds(1);
    EXPECT_EQ(stepper.steps, 3);
}

TEST_F(SequenceTest, OneThatStopsItselfRunsOnToItsNextWait) {
    const std::function<void()> endings[] = {
        [&] { stepper.running.Stop(); },
        [&] { stepper.StopAllSequences(); },
        [&] {  // pooled, and handed out again at once
            stepper.Object().SetActive(false);
            stepper.Object().SetActive(true);
        },
    };
    for (const auto& ending : endings) {
        stepper.steps = 0;
        stepper.running = stepper.Start(stepper.EndsItself(ending));
        world.RunFrames(3);
        EXPECT_EQ(stepper.steps, 1);
        // The coroutine frame is released as well, once the sequence has reached the wait it does
        // not return from.
        EXPECT_EQ(stepper.openFrames, 0);
    }
}

TEST_F(SequenceTest, AnOldHandleCannotStopTheSequenceThatTookItsPlace) {
    const SequenceHandle old = stepper.Start(stepper.StepAround(NextFrame()));
    // The first sequence ends here, which frees its place for the next one.
    world.RunFrames();
    const SequenceHandle young = stepper.Start(stepper.StepAround(Seconds(1)));
    old.Stop();
    EXPECT_TRUE(young.IsRunning());

    Destroy(stepper.Object());
    world.RunFrames();
    EXPECT_FALSE(young.IsRunning());
}

TEST_F(SequenceTest, CallsCanBeDelayedAndRepeated) {
    stepper.CallAfter(0.5f, &Stepper::Step);
    const SequenceHandle repeating = stepper.CallEvery(1, 0.25f, &Stepper::Step);
    world.RunSeconds(0.9f);
    EXPECT_EQ(stepper.steps, 1);
    world.RunSeconds(0.6f);
    // The repeated call comes at 1, 1.25 and 1.5 seconds, three steps on top of the one delayed by
    // 0.5.
    EXPECT_EQ(stepper.steps, 4);
    repeating.Stop();
    world.RunSeconds(1);
    EXPECT_EQ(stepper.steps, 4);
}

TEST_F(SequenceTest, StartingAllocatesNothingOnceWarm) {
    const auto round = [&] {
        for (int i = 0; i < 50; ++i) stepper.Start(stepper.Twice(NextFrame()));
        // Each sequence needs two frames, so all 50 have ended before the next round and their
        // memory can be used again.
        world.RunFrames(3);
    };
    const int64_t cold = AllocationCount();
    round();
    const int64_t warm = AllocationCount();
    round();
    // Shows that the counter does notice allocations, without which the check after it would prove
    // nothing.
    EXPECT_GT(warm, cold);
    EXPECT_EQ(AllocationCount(), warm);
}

}  // namespace
