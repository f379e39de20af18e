/*
 * Bakes small YAML projects through Bakery and checks the resulting sound and music files, or the
 * error messages when a project is broken. Files to be measured go through Decode, which turns
 * them into mono samples whose peak and length can be compared with numbers worked out from the
 * recipe or score. The check for repeatable output compares raw file bytes instead.
 */
#include "bake/Program.h"
#include "bake/Recording.h"
#include "engine/audio/Sound.h"
#include "support/Bakery.h"

using namespace testing;

namespace {

constexpr std::string_view tuneYaml = "music: {tune: {score: score.abc}}";

// The header fixes quarter notes at 120 a minute, so a 4/4 bar lasts two seconds unless the voices
// change the tempo.
std::string Score(std::string_view voices) {
    return fmt::format("X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:Am\n{}\n", voices);
}

Recording Decode(const std::filesystem::path& file) {
    const TempFolder folder;
    // The .f32 extension makes sox write bare 32-bit floats without a header, so the channel count
    // given to Load has to match the one asked for here.
    RunProgram({"sox", file, folder.path / "mono.f32", "channels", "1"});
    return Recording::Load(folder.path / "mono.f32", 1);
}

TEST(SoundBaking, LevelsSoundsAgainstEachOtherShortOfClipping) {
    Bakery bakery;
    ASSERT_THAT(bakery.Bake(R"(
sounds:
  faint: {recipe: synth 0.2 sine 900 gain -40}
  layered: {recipe: [synth 0.2 sine 900, synth 0.2 sine 900 pad 0.1 2], level: -6}
  click: {recipe: synth 0.01 sine 900, level: 6}
)"),
                IsEmpty());
    const auto sound = [&](const std::string& name) {
        return Decode(bakery.baked.path / "sounds" / (name + ".wav"));
    };

    // A level of -6 dB is a factor of about 0.5. The -40 gain inside the faint recipe must not
    // show, since levelling comes after it.
    EXPECT_NEAR(sound("layered").Peak(), sound("faint").Peak() / 2, 0.005f);
    // The second layer starts 0.1 s late and sounds for 0.2 s, which makes 0.3 s. The 2 s of
    // silence padded behind it must be gone.
    EXPECT_NEAR(sound("layered").samples.size(), 0.3 * sampleRate, 10);
    EXPECT_THAT(sound("click").Peak(), AllOf(Gt(0.7f), Lt(0.9f)));
}

TEST(SoundBaking, FoldsATunesTailIntoALoopOfItsExactLength) {
    // Two seconds that open with rests, then four that end on a ringing bell.
    Bakery bakery;
    // The first bar takes 2 s at 120 beats a minute and the second 4 s at 60, hence the 6 s
    // expected below.
    ASSERT_THAT(
        bakery.Bake(
            tuneYaml,
            Score("V:1\n%%MIDI program 14\nz4 |[Q:1/4=60] z3 A |\nV:2\n%%MIDI program 19\nz2 C2 | z4 |")),
        IsEmpty());

    Recording loop = Decode(bakery.baked.path / "music/tune.ogg");
    EXPECT_EQ(loop.samples.size(), 6u * sampleRate);
    const float peak = loop.Peak();
    // Both voices rest at the start, so sound in the first tenth of a second can only be the
    // bell's tail carried over from the end. The peak of the whole loop has to be taken before
    // this cut.
    loop.samples.resize(sampleRate / 10);
    EXPECT_GT(loop.Peak(), peak / 20);
    EXPECT_TRUE(std::filesystem::exists(bakery.baked.path / "notices/soundfont.txt"));
}

TEST(SoundBaking, GivesTheSameBytesEveryTime) {
    const std::string yaml =
        fmt::format("{}\nsounds: {{hiss: {{recipe: synth 0.1 pinknoise, finish: reverb}}}}", tuneYaml);
    Bakery bakeries[2];
    for (Bakery& bakery : bakeries)
        ASSERT_THAT(bakery.Bake(yaml, Score("%%MIDI program 19\nABcd |")), IsEmpty());
    for (const char* file : {"sounds/hiss.wav", "music/tune.ogg"}) {
        // Calling value() on the left makes a missing file fail, where two empty results would
        // compare as equal.
        EXPECT_TRUE(ReadFile(bakeries[0].baked.path / file).value() ==
                    ReadFile(bakeries[1].baked.path / file))
            << file;
    }
}

TEST(SoundBaking, RejectsBrokenRecipesAndScores) {
    const struct {
        std::string_view yaml;
        std::string_view voices;
        std::string error;
    } cases[] = {
        {"sounds: {a: {recipe: other.wav synth 1}}", "", "begins with 'synth'"},
        {"sounds: {a: {level: -3}}", "", "needs a 'recipe'"},
        {"sounds: {a: {recipe: synth 0.1 sine 400; true}}", "", "sox failed"},
        {"sounds: {a: {recipe: synth 0.1 sine 400 gain 20}}", "", "clipped"},
        {"sounds: {a: {recipe: synth 0.1 sine 400 vol 0}}", "", "silent"},
        {"sounds: {a: {recipe: synth 0.1 sawtooth 400/100}}", "", "does not vibrate"},
        {tuneYaml, "ABcd | ABc | ABcd |", "Warning"},
        {tuneYaml, "V:1\nABcd | ABcd |\nV:2\nA4 |", "Track 2"},
        {tuneYaml, "", "no notes"},
    };
    // ElementsAre with a single matcher demands exactly one message, so one mistake must not set
    // off further errors.
    for (const auto& [yaml, voices, error] : cases) {
        // Each names the file and line that it comes from.
        EXPECT_THAT(Bakery().Bake(yaml, Score(voices)),
                    ElementsAre(AllOf(HasSubstr("test.yaml:1: "), HasSubstr(error))))
            << yaml << voices;
    }
}

}  // namespace
