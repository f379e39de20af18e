/*
 * The tests listen to every sound played, note its pitch and compare the list, which shows both
 * which plays were let through and how the pitch climbed.
 */
#include "core/PlaySoundGlobal.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/base/Time.h"
#include "support/TestWorld.h"

using testing::FloatNear;
using testing::Pointwise;

namespace {

class Sounds : public testing::Test {
protected:
    Sounds() { Audio::SoundPlayed().Subscribe<&Sounds::Note>(*this, subscription); }

    void Note(const Sound&, float pitch) { pitches.push_back(pitch); }

    void ExpectPitches(const std::vector<float>& expected) {
        // Taking the list empties it, so each check sees only the plays since the one before.
        EXPECT_THAT(std::exchange(pitches, {}), Pointwise(FloatNear(0.001f), expected));
    }

    TestWorld world{R"(
sounds:
  ding: {recipe: [synth 0.05 sine 880]}
  thud: {recipe: [synth 0.05 sine 110]}
templates:
  bell: {PlaySound: {sound: ding}}
scenes:
  test:
    sounds: {extends: shared_sounds}
)"};
    PlaySoundGlobal& sounds = *PlaySoundGlobal::instance;
    const Sound* ding = &world.Find<Sound>("ding");
    const Sound* thud = &world.Find<Sound>("thud");
    Subscription subscription;
    std::vector<float> pitches;
};

TEST_F(Sounds, ASoundIsNotRepeatedWithinAMomentOfRealTime) {
    // With game time stopped, only real time can end the mute: the ding is still silent after two
    // frames and plays again after four.
    Time::SetScale(0);
    world.Spawn("bell");
    ExpectPitches({1});
    world.RunFrames(2);
    sounds.PlaySound(ding);
    sounds.PlaySound(nullptr);
    ExpectPitches({});
    sounds.PlaySound(thud);
    world.RunFrames(2);
    sounds.PlaySound(ding);
    ExpectPitches({1, 1});
}

TEST_F(Sounds, RisingPlaysClimbUntilAPauseAResetOrAPlainSound) {
    const auto riseAfter = [&](float seconds) {
        world.RunSeconds(seconds);
        sounds.PlayPitchIncreasingSound(ding);
    };
    for (const float pause : {0.0f, 0.9f, 0.9f, 1.1f, 0.0f, 0.0f}) riseAfter(pause);
    ExpectPitches({1, 1.1f, 1.2f, 1, 1.1f, 1.2f});

    // The plain sound counts as the first step, so the next rise is 1.1, whereas a reset starts
    // again at 1.
    sounds.PlaySound(thud);
    riseAfter(0);
    sounds.resetPitch(ding);
    riseAfter(0);
    ExpectPitches({1, 1.1f, 1});

    // Thirty steps of 0.1 from 1 would reach 4, but the pitch stops at 3.
    for (int i = 0; i < 30; ++i) riseAfter(0);
    EXPECT_EQ(pitches.back(), 3);
}

}  // namespace
