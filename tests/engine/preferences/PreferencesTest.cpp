/*
 * Checks that preferences survive restarts, damaged files, failed writes and a killed process. A
 * PreferenceSystem stands for one launch of the game: building it loads the file, its destruction
 * saves, and in between the static Preferences functions work on it. A save leaves the one before
 * it as `.previous`, to which a later launch can fall back.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <limits>

#include "engine/base/Files.h"
#include "engine/preferences/PreferenceSystem.h"
#include "engine/preferences/Preferences.h"
#include "playtest/AllocationCount.h"
#include "support/Desktop.h"

namespace fs = std::filesystem;

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    /// A launch that raises a counter and quits.
    int Launch() const {
        // The counter is read for the return value before the store is destroyed, but the caller
        // gets it after, so a returned number has already been saved.
        const PreferenceSystem store(file);
        return Preferences::Add("launches");
    }

    TempFolder folder;
    // Nothing here creates the `game` folder, so the first save has to.
    fs::path file = folder.path / "game/save";
};

TEST_F(PreferencesTest, EveryValueSurvivesLaunchesThatNeverReadIt) {
    // Tabs and line ends separate fields in the file, and a backslash before an n must not come
    // back as a line end. The `s` suffix keeps the text after the zero byte, where a plain literal
    // would be cut off.
    const std::string awkward = "tab\t line\nend\n slash\\n \0 ’"s;
    {
        const PreferenceSystem store(file);
        Preferences::SetInt("lowest", INT_MIN);
        Preferences::SetFloat("volume", 0.1f + 0.2f);
        Preferences::SetFloat("endless", std::numeric_limits<float>::infinity());
        Preferences::SetString(awkward, awkward);
        Preferences::SetString("", "");
        Preferences::SetInt("gone", 1);
        Preferences::Delete("gone");
    }
    // This launch changes only the counter, so the whole file is written anew from values it never
    // looked at.
    Launch();
    const PreferenceSystem store(file);
    EXPECT_EQ(Preferences::GetInt("lowest"), INT_MIN);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f + 0.2f);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_TRUE(Preferences::Has(""));
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(PreferencesTest, OddValuesAreHarmlessAndCountersSaturate) {
    // Each line holds a type, a key and a value. A value of the wrong type or one that is not a
    // number gives the caller's default, and a whole number can be read as a float but not as
    // text.
    ASSERT_TRUE(WriteFile(file,
                          "text\tword\tmany\nfloat\tnan\tnan\nfloat\tvast\t-1e30\n"
                          "int\thuge\t99999999999999999999\nint\twhole\t2\nend\n"));
    const PreferenceSystem store(file);
    EXPECT_EQ(Preferences::GetInt("word", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("nan", 1), 1);
    EXPECT_EQ(Preferences::GetInt("nan", 1), 1);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetString("whole", "none"), "none");
    // Counting on a text starts from zero. Numbers beyond the range of int are held at its ends,
    // so adding 5 to `huge` stays at INT_MAX.
    EXPECT_EQ(Preferences::Add("word"), 1);
    EXPECT_EQ(Preferences::Add("huge", 5), INT_MAX);
    EXPECT_EQ(Preferences::Add("vast", INT_MIN), INT_MIN);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheSaveBeforeItIsUsed) {
    // After two launches the file holds 2 and the save before it 1.
    Launch();
    Launch();
    const std::string whole = ReadFile(file).value();
    std::vector<std::string> damaged{"\xff\0garbage\nend\n"s, "int\tlaunches\t2x\nend\n", whole + "more"};
    // Every shorter beginning of a whole file counts as damaged, even the empty one and the one
    // that lacks just the last line end.
    for (size_t length = 0; length < whole.size(); ++length) damaged.push_back(whole.substr(0, length));

    Log::PrintFrom(Log::Level::Error);
    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(WriteFile(file, bytes));
        // The count is 2 every time: the launch falls back to 1 and adds one. This holds round
        // after round only because the damaged file is moved aside and does not replace the good
        // earlier save.
        EXPECT_EQ(Launch(), 2) << bytes;
    }
    Log::PrintFrom(Log::Level::Warning);
    for (size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file.string(), i + 1)), damaged[i]);
    }
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    Launch();
    const fs::path obstacle = file.string() + ".new";
    // A save is first written to this path, and a folder there makes the write fail.
    fs::create_directory(obstacle);
    TestWorld world("", {.preferencesFile = file});
    const auto runUntil = [&](const std::function<bool()>& condition) {
        return Eventually([&] {
            world.RunSeconds(3);
            return condition();
        });
    };
    Preferences::SetInt("launches", 9);
    Preferences::Save();
    std::vector<std::string> errors;
    ASSERT_TRUE(runUntil([&] { return !(errors = world.log.TakeErrors()).empty(); }));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot save")));
    int rounds = 0;
    ASSERT_TRUE(runUntil([&] { return ++rounds == 5; }));
    // Failed attempts must leave the last good save as it was.
    EXPECT_THAT(ReadFile(file).value(), HasSubstr("launches\t1"));

    fs::remove(obstacle);
    // Save is not called again: the store itself has to keep trying.
    EXPECT_TRUE(runUntil([&] { return ReadFile(file).value_or("").starts_with("int\tlaunches\t9"); }));
}

TEST_F(PreferencesTest, NothingIsWrittenWhenNothingChanged) {
    Launch();
    {
        const PreferenceSystem store(file);
        Preferences::SetInt("launches", 1);
        Preferences::Delete("absent");
        Preferences::Save();
    }
    // A second write would have left the first one here, so its absence shows that setting an
    // equal value or deleting an absent key does not count as a change.
    EXPECT_FALSE(fs::exists(file.string() + ".previous"));
}

TEST_F(PreferencesTest, ReadingAndCountingDoNotAllocate) {
    // Both texts exceed what std::string holds without the heap, so building a temporary string
    // from a key would show up in the count.
    constexpr std::string_view counter = "a counter whose key is too long for a short string";
    constexpr std::string_view text = "a text whose value is too long for a short string";
    const PreferenceSystem store(file);
    Preferences::SetInt(counter, 0);
    Preferences::SetString(text, text);
    const auto before = AllocationCount();
    Preferences::Add(counter);
    // The counter goes from int to float here, which must not cost an allocation either.
    Preferences::SetFloat(counter, Preferences::GetFloat(counter) + 1);
    Preferences::SetString(text, Preferences::GetString(text));
    Preferences::GetInt("an absent key that is too long for a short string");
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(PreferencesTest, AProcessKilledWhileSavingLosesNothingSavedEarlier) {
    {
        // A large file keeps the process inside a write for much of its time.
        const PreferenceSystem store(file);
        Preferences::SetString("ballast", std::string(100'000, 'x'));
    }
    for (int round = 0; round < 40; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child enters this loop, and it leaves by being killed or through _exit, which
        // skips the parent's test code and destructors.
        while (saver == 0) {
            const int saved = Launch();
            if (write(channel[1], &saved, sizeof saved) < 0) _exit(1);
        }
        // With the parent's copy of the writing end closed, reading stops once the child is dead;
        // otherwise the last read would wait for ever.
        close(channel[1]);
        int saved = 0;
        // Waits until the child has finished at least one save; the pause after it, from 0 to
        // about 5.3 ms, moves the kill to a different moment each round.
        EXPECT_GT(read(channel[0], &saved, sizeof saved), 0);
        usleep(round * 137);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(channel[0], &saved, sizeof saved) > 0) continue;
        close(channel[0]);

        const LogWatch log;
        const PreferenceSystem store(file);
        // One more than the last number reported is right too: the child may die after its save
        // and before telling of it.
        EXPECT_THAT(Preferences::GetInt("launches"), testing::AnyOf(saved, saved + 1));
        EXPECT_THAT(log.warnings, testing::IsEmpty());
    }
}

}  // namespace
