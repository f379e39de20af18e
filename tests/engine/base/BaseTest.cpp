/*
 * Pins down the small rules that game code leans on: rounding, curves, random streams, noise, the
 * clock and signals. The tests are independent of one another, and those that use the shared
 * Random or Time first seed or reset it. Expected values are worked out by hand or bounded.
 */
#include <gmock/gmock.h>

#include "engine/base/Curve.h"
#include "engine/base/Noise.h"
#include "engine/base/Random.h"
#include "engine/base/Signal.h"
#include "engine/base/Time.h"

namespace {

TEST(Math, HalvesRoundToEvenAndAnglesTakeTheShortWay) {
    // A value too large for an int gives 2147483520, the largest float below 2^31, rather than
    // overflowing.
    const std::pair<float, int> roundings[] = {
        {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.51f, 3}, {1e30f, 2147483520}};
    for (const auto& [value, rounded] : roundings) EXPECT_EQ(RoundToInt(value), rounded);
    // From 350 to 10 the short way is 20 degrees up, and a quarter of that gives 355. PingPong
    // runs up to 1 and 0.25 back.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.25f), 355);
    EXPECT_FLOAT_EQ(PingPong(1.25f, 1), 0.75f);
    EXPECT_EQ(MoveTowards(Vec2{0, 0}, {3, 4}, 100), (Vec2{3, 4}));
}

TEST(Curve, BlendsBetweenKeysAndHoldsBeyondThem) {
    const Curve<float> curve{.keys = {{0, 1}, {1, 3}, {2, 0}}};
    const std::pair<float, float> points[] = {{-1, 1}, {0.5f, 2}, {1, 3}, {1.5f, 1.5f}, {9, 0}};
    for (const auto& [time, value] : points) EXPECT_FLOAT_EQ(curve.At(time, -1), value);
}

TEST(Random, WholeRangesAreEvenAndLeaveOutTheirEnd) {
    RandomGenerator random(1);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[random.Range(-1, 2)];
    // The generator is seeded, so the counts repeat from run to run. 1000 of each are expected; a
    // 2 among the results would add an entry and fail the match.
    const auto aboutAThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    EXPECT_THAT(counts, testing::ElementsAre(testing::Pair(-1, aboutAThird), testing::Pair(0, aboutAThird),
                                             testing::Pair(1, aboutAThird)));
    EXPECT_EQ(random.Range(1, 1), 1);
}

TEST(Random, AStreamOfItsOwnLeavesTheRunsSequenceAsItIs) {
    Random::Seed(5);
    const float first = Random::Value();
    Random::Seed(5);
    RandomGenerator stream = Random::Stream(1);
    EXPECT_EQ(Random::Value(), first);
    // A number was drawn from the run's sequence after the first stream was made, so equal streams
    // show that they depend on the seed and not on how far the run has got.
    EXPECT_EQ(stream.Next(), Random::Stream(1).Next()) << "the same seed and salt give the same stream";
    EXPECT_NE(Random::Stream(1).Next(), Random::Stream(2).Next());
    const uint32_t underFive = Random::Stream(1).Next();
    Random::Seed(6);
    EXPECT_NE(Random::Stream(1).Next(), underFive) << "another seed, another stream";
}

TEST(Noise, VariesWidelyButNeverJumps) {
    std::vector<float> values;
    for (float x = -20; x < 20; x += 0.01f) values.push_back(PerlinNoise(x, 3.3f));
    EXPECT_LT(std::ranges::min(values), 0.3f);
    EXPECT_GT(std::ranges::max(values), 0.7f);
    // Neighbours are 0.01 apart in x. ASSERT stops at the first jump instead of listing thousands.
    for (size_t i = 1; i < values.size(); ++i) ASSERT_NEAR(values[i], values[i - 1], 0.02f);
}

TEST(Time, AStallIsClampedAndAScaleActsFromTheNextFrame) {
    Time::Reset();
    // The 30 s count as 0.1 s on both clocks. The scale of 0 then holds back Now from the next
    // advance, while UnscaledNow goes on by 0.05.
    Time::Advance(30);
    Time::SetScale(0);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
    Time::Advance(0.05f);
    EXPECT_NEAR(Time::Now(), 0.1, 1e-6);
    EXPECT_NEAR(Time::UnscaledNow(), 0.15, 1e-6);
}

struct Listener {
    std::function<void()> action;
    Subscription subscription;

    void Hear() { action(); }
    void Join(Signal<>& signal) { signal.Subscribe<&Listener::Hear>(*this, subscription); }
};

TEST(Signal, SubscribersMayLeaveAndJoinDuringARaise) {
    Signal<> signal;
    std::string heard;
    Listener a, b, c, late;
    a.action = [&] {
        heard += 'a';
        a.subscription.Cancel();
        b.subscription.Cancel();
        late.Join(signal);
    };
    b.action = [&] { heard += 'b'; };
    c.action = [&] { heard += 'c'; };
    late.action = [&] { heard += 'l'; };
    for (Listener* listener : {&a, &b, &c}) listener->Join(signal);

    // In the first raise b is cancelled before its turn, and late, joining midway, has to wait for
    // the next one. The second raise reaches c and then late, adding "cl".
    signal.Raise();
    EXPECT_EQ(heard, "ac");
    signal.Raise();
    EXPECT_EQ(heard, "accl");
}

}  // namespace
