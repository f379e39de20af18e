#pragma once

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/preferences/PreferenceText.h"

/// The saved preferences and their fallback, which is the save before. Whenever the process or the power
/// is cut, one of the two is whole.
class PreferenceFile {
public:
    struct Loaded {
        PreferenceMap values;
        bool fromFallback = false;
    };

    explicit PreferenceFile(const std::filesystem::path& path);

    /// The newest save that is whole. Damaged files are moved aside.
    Loaded Load();
    /// Returns once the text is on the storage device. Logs nothing, so any thread may call it.
    std::error_code Write(std::string_view text);

    const std::filesystem::path& Path() const { return path; }

private:
    std::optional<PreferenceMap> Read(const std::filesystem::path& file);
    std::error_code MoveDamagedAside();

    std::filesystem::path path;
    std::filesystem::path folder;
    std::filesystem::path fallback;
    std::filesystem::path unfinished;
    std::vector<std::filesystem::path> damaged;  // still in the way
};
