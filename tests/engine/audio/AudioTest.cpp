/*
 * Plays known tones through the engine, records its output and measures which frequencies come out
 * and how strongly. The AudioOutput fixture writes the tones over the places where baked files are
 * looked for; Listen then alternates one game frame with an equally long recording, and Strength
 * or Peak judges the samples. The last two tests do without the recorder: one checks the state
 * that a source reports, the other runs a child process in which no device can be opened.
 */
#include <cstdlib>

#include "bake/Program.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Waveform.h"
#include "engine/base/Time.h"
#include "playtest/AllocationCount.h"
#include "support/SoundWatch.h"
#include "support/TestWorld.h"

using namespace testing;

namespace {

constexpr float toneHertz = 400;
constexpr float loopSeconds = 0.25f;  // a whole number of the tone's waves
constexpr float toneAmplitude = 0.8f;

std::string SceneYaml() {
    // Content wants a score for its music, but any will do, since what is played is the file that
    // the fixture bakes. Nothing is baked for `other`, which a test relies on.
    const std::filesystem::path anyScore = GameContent().All<Music>().front()->score;
    return fmt::format(R"(
sounds:
  beep: {{recipe: synth 1 sine 400}}
  blip: {{recipe: synth 0.1 sine 2000}}
music:
  drone: {{score: {0}}}
  other: {{score: {0}}}
scenes:
  test:
    speaker: {{AudioSource: {{clip: drone}}}}
)",
                       anyScore.string());
}

Waveform Tone(float hertz, float seconds, int channels) {
    Waveform wave{channels, {}};
    for (int i = 0; i < RoundToInt(seconds * sampleRate); ++i) {
        const double sample = toneAmplitude * INT16_MAX * std::sin(2.0 * pi * hertz * i / sampleRate);
        // Channels are interleaved, so each sample is repeated once for each channel.
        wave.samples.insert(wave.samples.end(), channels, static_cast<int16_t>(sample));
    }
    return wave;
}

/// The amplitude of one frequency.
float Strength(std::span<const float> samples, float hertz) {
    // Turns a unit vector at the given frequency, weights it by the samples and sums. A sine of
    // amplitude A over n samples adds up to A * n / 2, hence the doubling and division; other
    // frequencies nearly cancel out. The angle is reduced in double, as a float would lose its
    // fraction in a long recording.
    Vec2 sum;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum +=
            Vec2::FromAngle(static_cast<float>(std::fmod(360.0 * hertz * i / sampleRate, 360))) * samples[i];
    }
    return 2 * sum.Length() / static_cast<float>(samples.size());
}

// Needs at least one sample, as min and max have no answer for an empty range.
float Peak(std::span<const float> samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

/// An engine whose output can be recorded, with pure tones in place of its baked sounds and music.
class AudioOutput : public Test {
protected:
    // The world is already loaded when this body runs, as members are initialised first. That
    // works because sound files are opened when played, not when content loads.
    AudioOutput() {
        const std::filesystem::path wave = folder.path / "music/drone.wav";
        EXPECT_TRUE(Tone(toneHertz, 1, 1).Save(folder.path / beep.BakedFile()));
        EXPECT_TRUE(Tone(2000, 0.1f, 1).Save(folder.path / blip.BakedFile()));
        EXPECT_TRUE(Tone(toneHertz, loopSeconds, 2).Save(wave));
        RunProgram({"oggenc", "--quality", "8", wave});
    }

    /// Runs the game for that long, and gives what was heard.
    std::vector<float> Listen(float seconds) {
        std::vector<float> heard;
        for (int i = 0; i < RoundToInt(seconds / frameSeconds); ++i) {
            world.RunFrames();
            std::ranges::copy(Audio::Record(frameSeconds), std::back_inserter(heard));
        }
        return heard;
    }

    /// The same, once any change has settled.
    std::vector<float> ListenLater(float seconds) {
        Listen(0.15f);
        return Listen(seconds);
    }

    // Declared before the world, which is given its path, and so also destroyed after it.
    TempFolder folder;
    TestWorld world{SceneYaml(), {.sound = EngineOptions::Sound::Loopback, .mediaFolder = folder.path}};
    AudioSource& source = world.Get<AudioSource>("speaker");
    const Sound& beep = world.Find<Sound>("beep");
    const Sound& blip = world.Find<Sound>("blip");
};

// A strength above `heard` counts as present and one below `silent` as absent. A value between the
// two satisfies neither, so a faint remnant fails a test from both sides.
constexpr float heard = 0.1f;
constexpr float silent = 0.005f;

TEST_F(AudioOutput, OverlappingSoundsKeepThePitchTheyStartedWith) {
    source.volume = 0.5f;
    source.PlayOnce(beep);
    source.pitch = 2;
    source.PlayOnce(beep);
    source.pitch = 3;

    const std::vector<float> both = ListenLater(0.2f);
    EXPECT_GT(Strength(both, toneHertz), heard);
    EXPECT_GT(Strength(both, 2 * toneHertz), heard);
    EXPECT_LT(Strength(both, 3 * toneHertz), silent);

    // At double pitch the one-second beep lasts 0.5 s. By now 0.35 s have been heard and this
    // takes it to 0.55 s, so just the slower one is left to record.
    Listen(0.2f);
    const std::vector<float> slower = Listen(0.2f);
    EXPECT_GT(Strength(slower, toneHertz), heard);
    EXPECT_LT(Strength(slower, 2 * toneHertz), silent);
}

TEST_F(AudioOutput, SoundsFollowTheVolumeFromTheirFirstSampleAndOutliveTheirSource) {
    source.PlayOnce(beep);
    // Set after the sound was started but before any output was taken, so even a brief burst at
    // the old volume would show in the peak.
    source.volume = 0;
    EXPECT_LT(Peak(Listen(0.1f)), silent);

    source.volume = 1;
    const float full = Strength(ListenLater(0.1f), toneHertz);
    source.volume = 0.25f;
    Destroy(source.Object());
    EXPECT_GT(full, heard);
    EXPECT_NEAR(Strength(ListenLater(0.1f), toneHertz), full / 4, silent);
}

TEST_F(AudioOutput, AHailOfSoundsNeitherClipsNorAllocatesNorCutsOffALongOne) {
    // Playing both once beforehand gets their loading out of the way, so that the count below
    // covers nothing but the hail itself.
    source.PlayOnce(beep);
    source.PlayOnce(blip);
    Listen(0.05f);

    const auto before = AllocationCount();
    for (int i = 0; i < 200; ++i) source.PlayOnce(blip);
    world.RunFrames();
    EXPECT_EQ(AllocationCount(), before);

    EXPECT_THAT(Peak(Listen(0.6f)), AllOf(Gt(0.5f), Le(1.001f)));
    // About 0.65 s of the beep has gone by and the short blips have run out, so a tone here means
    // that the beep kept its place among 200 newer sounds.
    EXPECT_GT(Strength(Listen(0.2f), toneHertz), heard);
}

TEST_F(AudioOutput, MusicRunsUnbrokenThroughLoopsPausesAndStalls) {
    source.Play();
    Time::SetScale(0);
    std::vector<float> samples = ListenLater(2);
    // Takes a second of sound without running a frame, as when the game stalls; the music has to
    // last on what was queued before.
    std::ranges::copy(Audio::Record(1), std::back_inserter(samples));
    std::ranges::copy(Listen(2), std::back_inserter(samples));

    // A gap would shift every later wave; a click would stand out from the wave before it.
    const int wholeWaves = RoundToInt(4 * sampleRate / toneHertz);
    float worst = 0;
    for (size_t i = wholeWaves; i < samples.size(); ++i) {
        worst = std::max(worst, std::abs(samples[i] - samples[i % wholeWaves]));
    }
    EXPECT_GT(Peak(samples), heard);
    EXPECT_LT(worst, 0.04f);
}

TEST_F(AudioOutput, MusicFollowsPitchAndVolumeRecoversFromStarvingAndStops) {
    source.Play();
    const float full = Strength(ListenLater(0.2f), toneHertz);
    source.pitch = 0.4f;
    source.volume = 0.5f;
    EXPECT_GT(full, heard);
    EXPECT_NEAR(Strength(ListenLater(0.2f), 0.4f * toneHertz), full / 2, 0.02f);

    source.pitch = 1;
    world.RunFrames();
    // Three seconds without a frame is meant to outlast what is queued. Once frames run again the
    // music must come back by itself, at the volume set before.
    Audio::Record(3);
    EXPECT_NEAR(Strength(ListenLater(0.2f), toneHertz), full / 2, 0.02f);

    source.Play();
    EXPECT_NEAR(Peak(ListenLater(0.2f)), full / 2, 0.03f)
        << "a restart must not leave the old stream playing";

    source.Stop();
    EXPECT_LT(Peak(ListenLater(0.1f)), silent);
}

TEST_F(AudioOutput, MissingFilesAreErrorsAndSilence) {
    std::filesystem::remove(folder.path / beep.BakedFile());
    // Played twice, the missing sound must still be reported once, as the two errors expected
    // below are one for the sound and one for the music.
    source.PlayOnce(beep);
    source.PlayOnce(beep);
    source.clip = &world.Find<Music>("other");
    source.Play();
    EXPECT_LT(Peak(Listen(0.1f)), silent);
    EXPECT_THAT(world.log.TakeErrors(), ElementsAre(HasSubstr("beep.wav"), HasSubstr("other.ogg")));
}

TEST(AudioSource, KeepsItsStateAndReportsSoundsWithoutADevice) {
    TestWorld world(SceneYaml());
    const SoundWatch watch;
    AudioSource& source = world.Get<AudioSource>("speaker");
    source.pitch = 1.5f;
    source.PlayOnce(world.Find<Sound>("beep"));
    EXPECT_THAT(watch.names, ElementsAre("beep"));
    EXPECT_THAT(watch.pitches, ElementsAre(1.5f));

    source.Play();
    world.RunSeconds(1);
    EXPECT_TRUE(source.IsPlaying());

    // Another clip in the source means that it is no longer playing, even before a frame has run.
    // After a frame has seen the change, putting the first clip back does not resume it.
    const Music* first = std::exchange(source.clip, &world.Find<Music>("other"));
    EXPECT_FALSE(source.IsPlaying());
    world.RunFrames();
    source.clip = first;
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

// OpenAL reads its settings once, so this needs a process of its own.
TEST(AudioDeathTest, NoSoundCardGivesOneWarningAndTheGameGoesOn) {
    // This style starts the test program afresh for the child, where a plain fork would inherit
    // whatever OpenAL had already read in this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [] {
        setenv("ALSOFT_DRIVERS", "wave", 1);  // which cannot open without a file to write to
        TestWorld world(SceneYaml(), {.sound = EngineOptions::Sound::Device});
        AudioSource& source = world.Get<AudioSource>("speaker");
        source.PlayOnce(world.Find<Sound>("beep"));
        source.Play();
        world.RunFrames(10);
        // Leaves at once, without destructors or exit handlers, so that they can add nothing to
        // the error output, which has to be exactly one line.
        std::_Exit(source.IsPlaying() && world.log.warnings.size() == 1 ? 0 : 1);
    };
    EXPECT_EXIT(play(), ExitedWithCode(0), "^[^\n]*No sound card[^\n]*\n$");
}

}  // namespace
