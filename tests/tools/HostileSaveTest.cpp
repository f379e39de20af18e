// A save may hold anything under any key: an old version's values, a player's edits, a disk's damage.
// Whatever it holds, the game starts, and the player gets through the hub into a run.

#include <fstream>
#include <set>

#include "core/run/WaveHandler.h"
#include "engine/preferences/PreferenceSystem.h"
#include "playtest/Playthrough.h"
#include "support/TestWorld.h"

namespace {

/// The bot walks from the title through the hub, and fights until it has killed something.
void PlayIntoARun(Playthrough& game) {
    while (WaveHandler::instance->isInPile) ASSERT_TRUE(game.PlayOn()) << "stalled in the hub";
    while (WaveHandler::instance->kills == 0) ASSERT_TRUE(game.PlayOn()) << "stalled in the run";
}

/// Every key that a launch looks up on its way into a run on a fresh save, and through the first level's
/// shops, chests and boss on one that has seen a few deaths, which brings strangers and other talk.
const std::vector<std::string>& KeysTheGameReads() {
    static const std::vector<std::string> keys = [] {
        std::set<std::string> heard;
        PreferenceSystem::watchReads = [&heard](std::string_view key) { heard.emplace(key); };
        {
            Playthrough fresh(GameContent(), {.invulnerable = true});
            PlayIntoARun(fresh);
        }
        Playthrough seasoned(GameContent(),
                             {.preferences = {{"playedTutorial", 1}, {"deathCounter", 9}, {"corpses", 500}},
                              .invulnerable = true});
        EXPECT_EQ(seasoned.Play({.levels = 1}).outcome, "cleared");
        PreferenceSystem::watchReads = nullptr;
        return std::vector<std::string>(heard.begin(), heard.end());
    }();
    return keys;
}

/// What a line of the save can hold after its key: a type and a value.
struct Hostile {
    const char* name;
    const char* typeAndValue;
};

constexpr Hostile hostileValues[] = {
    {"minus one", "int\t-1"},
    {"the lowest int", "int\t-2147483648"},
    {"the highest int", "int\t2147483647"},
    {"past any range", "int\t99999999999999999999"},
    {"a small number past its list", "int\t7"},
    {"a huge float", "float\t1e38"},
    {"a huge negative float", "float\t-1e38"},
    {"not a number", "float\tnan"},
    {"a fraction", "float\t0.5"},
    {"an empty text", "text\t"},
    {"text where a number goes", "text\tgarbage \\t\xff\xfe"},
};

void WriteSave(const std::filesystem::path& file, const std::vector<std::string>& keys,
               const Hostile& value) {
    std::ofstream save(file);
    for (const std::string& key : keys) {
        const std::string_view line = value.typeAndValue;
        const size_t tab = line.find('\t');
        save << line.substr(0, tab) << '\t' << key << line.substr(tab) << '\n';
    }
    save << "end\n";
}

/// Launches on that save and plays into a run, on a device that the hostile keys leave working.
void PlayOnSave(const std::filesystem::path& save, Device device) {
    const LogWatch log;
    Playthrough game(GameContent(), {.device = device, .save = save, .invulnerable = true});
    PlayIntoARun(game);
}

TEST(HostileSave, TheGameReadsSomeOfEveryKind) {
    const std::vector<std::string>& keys = KeysTheGameReads();
    for (const char* key : {"musicVolume", "lastDifficulty", "EquippedMaskID", "antiGems", "playedTutorial",
                            "restarting", "viralShot", "bind_kb_Jump", "bind_gp_Jump", "touchLayout"})
        EXPECT_THAT(keys, testing::Contains(key));
}

// Every key at once holds the value, and a phone, which needs no bindings, plays through the first boss.
class EveryKeyHolds : public testing::TestWithParam<Hostile> {};

TEST_P(EveryKeyHolds, AndTheGameStillPlaysThroughTheFirstLevel) {
    const TempFolder folder;
    const std::filesystem::path save = folder.path / "preferences.txt";
    WriteSave(save, KeysTheGameReads(), GetParam());
    const LogWatch log;
    Playthrough game(GameContent(), {.device = Device::Touch, .save = save, .invulnerable = true});
    EXPECT_EQ(game.Play({.levels = 1}).outcome, "cleared");
}

// Each key alone holds a value, on a device whose bindings it is not. The keys take the values in turn, so
// that each value is tried on every eleventh key.
class EachKeyHolds : public testing::TestWithParam<Hostile> {};

TEST_P(EachKeyHolds, AndTheGameStillPlaysIntoARun) {
    const TempFolder folder;
    const std::filesystem::path save = folder.path / "preferences.txt";
    const std::vector<std::string>& keys = KeysTheGameReads();
    const auto turn =
        std::ranges::find(hostileValues, GetParam().name, &Hostile::name) - std::begin(hostileValues);
    for (size_t index = turn; index < keys.size(); index += std::size(hostileValues)) {
        SCOPED_TRACE(keys[index]);
        WriteSave(save, {keys[index]}, GetParam());
        PlayOnSave(save, keys[index].starts_with("bind_kb_") ? Device::Gamepad : Device::Keyboard);
        if (testing::Test::HasFatalFailure()) return;
    }
}

std::string NameOf(const testing::TestParamInfo<Hostile>& info) {
    std::string name = info.param.name;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Values, EveryKeyHolds, testing::ValuesIn(hostileValues), NameOf);
INSTANTIATE_TEST_SUITE_P(Values, EachKeyHolds, testing::ValuesIn(hostileValues), NameOf);

// The file itself is damaged, missing, or not a file at all.
TEST(HostileSave, ADamagedMissingOrStrangeFileStillStartsTheGame) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& save);
    };
    const Case cases[] = {
        {"missing", [](const std::filesystem::path&) {}},
        {"empty", [](const std::filesystem::path& save) { std::ofstream{save}; }},
        {"cut short",
         [](const std::filesystem::path& save) { std::ofstream{save} << "int\tjumps\t41\nfloat\tmusi"; }},
        {"garbage",
         [](const std::filesystem::path& save) {
             static constexpr char garbage[] =
                 "\x7f"
                 "ELF\0\0\1\xff\n\n\t\tend";
             std::ofstream{save}.write(garbage, sizeof garbage - 1);  // NULs and all
         }},
        {"a line without a value",
         [](const std::filesystem::path& save) { std::ofstream{save} << "int\truns\nend\n"; }},
        {"an unknown type",
         [](const std::filesystem::path& save) { std::ofstream{save} << "bool\truns\t1\nend\n"; }},
        {"a folder", [](const std::filesystem::path& save) { std::filesystem::create_directory(save); }},
        {"a folder with files in it",
         [](const std::filesystem::path& save) {
             std::filesystem::create_directory(save);
             std::ofstream{save / "preferences.txt"} << "end\n";
         }},
    };
    for (const Case& file : cases) {
        SCOPED_TRACE(file.name);
        const TempFolder folder;
        const std::filesystem::path save = folder.path / "preferences.txt";
        file.make(save);
        PlayOnSave(save, Device::Keyboard);
        if (testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace
