#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/preferences/PreferenceText.h"

class BackgroundWriter;

/// Holds the values behind `Preferences` and sees to it that they reach their file.
class PreferenceSystem {
public:
    /// With an empty path the values live in memory only.
    explicit PreferenceSystem(const std::filesystem::path& path);
    PreferenceSystem(const PreferenceSystem&) = delete;
    /// Saves, and waits for it.
    ~PreferenceSystem();

    static PreferenceSystem& Current();

    /// Hears every key that is looked up, by any engine, while it is set: a test's way to learn what the game
    /// reads.
    static inline std::function<void(std::string_view key)> watchReads;

    /// Null for an absent key.
    const PreferenceValue* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    void Delete(std::string_view key);

    void Save();
    /// Once a frame: reports a failed write, and tries it again after a while.
    void Update();

private:
    void CheckOutcome();

    PreferenceMap values;
    bool unsaved = false;
    std::optional<double> retryTime;  // unscaled
    std::error_code reportedError;
    std::string text;
    std::unique_ptr<BackgroundWriter> writer;
};
