/*
 * Hands texts from the submitting thread to a worker by swapping buffers under one mutex, and
 * hands the outcome of each write back the same way.
 */
#include "engine/preferences/BackgroundWriter.h"

#include <utility>

BackgroundWriter::BackgroundWriter(PreferenceFile file)
    : file(std::move(file)), thread([this](const std::stop_token& stop) { Work(stop); }) {}

void BackgroundWriter::Submit(std::string& text) {
    const std::lock_guard lock(mutex);
    waiting.swap(text);
    changed.notify_all();
}

void BackgroundWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return waiting.empty() && !writing; });
}

std::optional<std::error_code> BackgroundWriter::TakeOutcome() {
    const std::lock_guard lock(mutex);
    return std::exchange(outcome, std::nullopt);
}

void BackgroundWriter::Work(const std::stop_token& stop) {
    std::string text;
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns true while a text is waiting, so the last save
    // is written before the thread ends.
    while (changed.wait(lock, stop, [this] { return !waiting.empty(); })) {
        text.clear();
        text.swap(waiting);
        writing = true;

        // The disk is slow, so `Submit` must not wait for it. `writing` is set before the unlock,
        // or `WaitUntilIdle` could return in the middle of a write.
        lock.unlock();
        const std::error_code error = file.Write(text);
        lock.lock();

        writing = false;
        outcome = error;
        changed.notify_all();
    }
}
