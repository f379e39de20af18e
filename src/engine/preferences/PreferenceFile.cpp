/*
 * Loads the newest save that parses and replaces it without ever putting the only whole copy at
 * risk. A write goes to a side file first, is synced, and takes its place by renaming, while the
 * save before becomes the fallback. Files that fail to parse are listed in `damaged` by `Read`,
 * and are moved aside before anything is renamed over them.
 */
#include "engine/preferences/PreferenceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr mode_t readableByAll = 0644;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // An interrupted call wrote nothing and is simply repeated. A short write leaves the rest
        // for the next round.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::error_code WriteAndSync(const fs::path& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, readableByAll);
    if (file < 0) return LastError();
    // The error is taken before `close`, which may change `errno`.
    const std::error_code error = WriteAll(file, bytes) && fsync(file) == 0 ? std::error_code() : LastError();
    close(file);
    return error;
}

/// Makes the renaming last. Some file systems cannot, and the save stands without it.
void SyncFolder(const fs::path& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

fs::path FreeDamagedName(const fs::path& file) {
    // Earlier damaged files are kept: with `.damaged-1` present, the next becomes `.damaged-2`.
    for (int number = 1;; ++number) {
        fs::path name = WithSuffix(file, fmt::format(".damaged-{}", number));
        if (!Exists(name)) return name;
    }
}

}  // namespace

// A bare file name has no parent, so its folder is the working directory. The other two names lie
// beside the file, which lets a rename replace them without copying.
PreferenceFile::PreferenceFile(const fs::path& path)
    : path(path),
      folder(path.has_parent_path() ? path.parent_path() : "."),
      fallback(WithSuffix(path, ".previous")),
      unfinished(WithSuffix(path, ".new")) {}

PreferenceFile::Loaded PreferenceFile::Load() {
    Loaded loaded;
    // The fallback is read when the newest is damaged or absent. Absent is what a cut between the
    // two renames in `Write` leaves behind.
    if (std::optional<PreferenceMap> newest = Read(path)) {
        loaded = {std::move(*newest)};
    } else if (std::optional<PreferenceMap> previous = Read(fallback)) {
        loaded = {std::move(*previous), true};
    }
    MoveDamagedAside();  // if this fails, writing tries again and reports it
    return loaded;
}

std::error_code PreferenceFile::Write(std::string_view text) {
    // Has to come first: a damaged file still under `path` would otherwise be renamed over the
    // whole fallback below.
    std::error_code error = MoveDamagedAside();
    if (!error && !Exists(folder)) fs::create_directories(folder, error);
    if (!error) error = WriteAndSync(unfinished, text);
    // Until this line both saves are untouched. From here to the next rename the fallback is the
    // whole one.
    if (!error && Exists(path)) fs::rename(path, fallback, error);
    if (!error) fs::rename(unfinished, path, error);
    if (!error) SyncFolder(folder);
    return error;
}

std::optional<PreferenceMap> PreferenceFile::Read(const fs::path& file) {
    if (!Exists(file)) return std::nullopt;
    // A file that cannot be read counts as empty text, which lacks the closing line and so is
    // damaged too.
    std::optional<PreferenceMap> values = ParsePreferences(ReadFile(file).value_or(""));
    if (!values) {
        Log::Warning("{} is damaged: setting it aside", file.string());
        damaged.push_back(file);
    }
    return values;
}

std::error_code PreferenceFile::MoveDamagedAside() {
    std::error_code error;
    for (; !damaged.empty(); damaged.pop_back()) {
        if (Exists(damaged.back())) fs::rename(damaged.back(), FreeDamagedName(damaged.back()), error);
        // Leaving the loop skips the `pop_back`, so the file stays listed for the next try.
        if (error) break;
    }
    return error;
}
