/*
 * Whole-file reading and writing, and the folders for game data and saves. Filesystem calls take
 * an error code, so failures show in the results instead of as exceptions.
 */
#include "engine/base/Files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // A folder can open as a stream on Linux, hence the second test.
    if (!file || !fs::is_regular_file(path, error)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so a full disk is noticed before the result is taken.
    file.close();
    return !file.fail();
}

fs::path DataFolder() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path inBuildTree = programFolder / "data";
    return fs::exists(inBuildTree, error) ? inBuildTree : programFolder.parent_path() / "share/vantrel";
}

fs::path UserDataFolder() {
    const char* chosen = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored, as the XDG rules ask.
    if (chosen && fs::path(chosen).is_absolute()) return chosen;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}
