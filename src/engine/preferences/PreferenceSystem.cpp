/*
 * Keeps the values in memory, where changes mark them as unsaved, and passes them as text to a
 * background writer. `Save` assumes success and clears the mark; `CheckOutcome` later collects the
 * result and, after a failure, sets the mark again with a time for the retry. `Update` has to be
 * called regularly for that to happen before the destructor. Without a path there is no writer,
 * and nothing is saved.
 */
#include "engine/preferences/PreferenceSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/preferences/BackgroundWriter.h"

namespace {

constexpr double secondsBeforeRetry = 2;

PreferenceSystem* current = nullptr;

}  // namespace

PreferenceSystem::PreferenceSystem(const std::filesystem::path& path) {
    current = this;
    if (path.empty()) return;
    PreferenceFile file(path);
    PreferenceFile::Loaded loaded = file.Load();
    values = std::move(loaded.values);
    // After a load from the fallback, the next `Save` writes even if no value changes, and so
    // restores the newest file.
    unsaved = loaded.fromFallback;
    // The file moves to the writer only after loading, and takes its list of damaged files along.
    writer = std::make_unique<BackgroundWriter>(std::move(file));
}

PreferenceSystem::~PreferenceSystem() {
    current = nullptr;
    if (!writer) return;
    // A write that is under way may yet fail, and then deserves one more try.
    writer->WaitUntilIdle();
    // Marks the values as unsaved if that write failed, without which `Save` would do nothing.
    CheckOutcome();
    Save();
    writer->WaitUntilIdle();
    CheckOutcome();
}

PreferenceSystem& PreferenceSystem::Current() {
    if (!current) Log::Fatal("the preferences were used without an engine");
    return *current;
}

const PreferenceValue* PreferenceSystem::Find(std::string_view key) const {
    if (watchReads) watchReads(key);
    const auto found = values.find(key);
    return found != values.end() ? &found->second : nullptr;
}

void PreferenceSystem::Set(std::string_view key, PreferenceValue value) {
    const auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(key, std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        // An equal value leaves the mark alone, so setting it again causes no write.
        return;
    }
    unsaved = true;
}

void PreferenceSystem::Delete(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    values.erase(found);
    unsaved = true;
}

void PreferenceSystem::Save() {
    if (!writer || !unsaved) return;
    WritePreferences(values, text);
    // `text` comes back holding an older buffer, whose memory the next save reuses.
    writer->Submit(text);
    unsaved = false;
    // This save stands in for a retry that was due.
    retryTime.reset();
}

void PreferenceSystem::Update() {
    if (!writer) return;
    CheckOutcome();
    if (retryTime && Time::UnscaledNow() >= *retryTime) Save();
}

void PreferenceSystem::CheckOutcome() {
    const std::optional<std::error_code> outcome = writer->TakeOutcome();
    if (!outcome) return;
    const std::error_code error = *outcome;
    // A disk that stays full is reported once.
    if (error && error != reportedError)
        Log::Error("cannot save {}: {}", writer->Path().string(), error.message());
    // A success clears this, so the same error is reported again if it returns later.
    reportedError = error;
    if (!error) return;
    unsaved = true;
    retryTime = Time::UnscaledNow() + secondsBeforeRetry;
}
