#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/preferences/PreferenceFile.h"

/// Writes saves on a thread of its own. Of those that pile up behind a slow disk, only the newest is written.
class BackgroundWriter {
public:
    explicit BackgroundWriter(PreferenceFile file);

    /// Takes the text, and leaves a spare buffer in its place.
    void Submit(std::string& text);
    void WaitUntilIdle();
    /// How the latest write went; nothing when none has ended since the last call.
    std::optional<std::error_code> TakeOutcome();

    const std::filesystem::path& Path() const { return file.Path(); }

private:
    void Work(const std::stop_token& stop);

    PreferenceFile file;
    std::mutex mutex;  // guards the three fields after `changed`
    std::condition_variable_any changed;
    std::string waiting;  // empty when there is nothing to write
    bool writing = false;
    std::optional<std::error_code> outcome;
    std::jthread thread;
};
