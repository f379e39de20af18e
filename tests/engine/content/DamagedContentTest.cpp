#include "Game.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "support/TestWorld.h"

namespace {

std::vector<ContentFile> GameFiles() {
    std::vector<ContentFile> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(DataFolder() / "content")) {
        if (file.path().extension() == ".yaml") files.push_back({file.path(), *ReadFile(file)});
    }
    std::ranges::sort(files, {}, &ContentFile::path);
    return files;
}

/// A kind is a top folder and a section, such as the clips of the enemies.
std::map<std::string, std::vector<ContentFile>> GameFilesByKind() {
    std::map<std::string, std::vector<ContentFile>> kinds;
    for (const ContentFile& file : GameFiles()) {
        const std::string subject =
            *std::filesystem::path(file.path).lexically_relative(DataFolder() / "content").begin();
        std::istringstream lines(file.text);
        for (std::string line; std::getline(lines, line);) {
            const bool isSection = !line.empty() && std::islower(static_cast<unsigned char>(line.front()));
            if (isSection) kinds[fmt::format("{}/{}", subject, line)].push_back(file);
        }
    }
    return kinds;
}

/// Swaps one value of a file for another that is wrong in some way.
ContentFile Damaged(ContentFile file, RandomGenerator& random) {
    constexpr const char* wrongValues[] = {"none", "[]",   "{}",   "-1",     "0",
                                           "\"\"", "self", "1e30", "[none]", "white"};
    std::string& text = file.text;
    std::vector<size_t> starts;  // of values other than maps and blocks, so that the file stays readable
    for (size_t colon = text.find(": "); colon != std::string::npos; colon = text.find(": ", colon + 1)) {
        if (text[colon + 2] != '{' && text[colon + 2] != '|') starts.push_back(colon + 2);
    }
    if (starts.empty()) return file;
    const size_t start = starts[random.Range(0, static_cast<int>(starts.size()))];
    const size_t end = text[start] == '[' ? text.find(']', start) + 1 : text.find_first_of(",}\n", start);
    text.replace(start, end - start, wrongValues[random.Range(0, std::ssize(wrongValues))]);
    return file;
}

TEST(DamagedContent, AFileOfAnyKindNeverCrashesTheLoader) {
    RandomGenerator random(7);
    int refused = 0;
    for (const auto& [kind, files] : GameFilesByKind()) {
        const ContentFile& file = files[random.Range(0, static_cast<int>(files.size()))];
        refused += !Content({.files = {Damaged(file, random)}, .base = &GameContent()}).Errors().empty();
    }
    EXPECT_GT(refused, 0);
}

// Only a whole load reads the fragments where they are extended, and checks what depends on the damage.
TEST(DamagedContent, ManyFilesAtOnceNeverCrashTheLoader) {
    constexpr float damagedShare = 0.2f;
    RegisterGameTypes();
    RandomGenerator random(7);
    std::vector<ContentFile> files = GameFiles();
    for (ContentFile& file : files) {
        if (random.Value() < damagedShare) file = Damaged(file, random);
    }
    EXPECT_FALSE(Content({.files = files}).Errors().empty());
}

}  // namespace
