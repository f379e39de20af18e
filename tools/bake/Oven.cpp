/*
 * Bakes files on every core and skips those whose stamp still matches. A stamp holds the version
 * and the fingerprint of a job's inputs, and it is written only after the job has succeeded. The
 * constructor takes a lock that lasts as long as the oven; Bake may then be called several times,
 * and RemoveLeftovers belongs after the last call, since it deletes stamped outputs that no call
 * has named.
 */
#include "bake/Oven.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/base/Files.h"
#include "engine/content/Yaml.h"

namespace fs = std::filesystem;

// FNV-1a, with the length mixed in so that "ab", "c" differs from "a", "bc".
Fingerprint& Fingerprint::Add(std::string_view bytes) {
    constexpr uint64_t prime = 0x100000001b3;
    // char may be signed, and without the cast bytes from 0x80 up would smear ones over the high
    // bits.
    for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * prime;
    hash = (hash ^ bytes.size()) * prime;
    return *this;
}

Fingerprint& Fingerprint::AddFile(const fs::path& path) {
    // A file that cannot be read counts as empty, and its path is not part of the digest.
    return Add(ReadFile(path).value_or(""));
}

std::string Fingerprint::Text() const {
    return fmt::format("{:016x}", hash);
}

std::string Where(const SourcePlace& place) {
    return fmt::format("{}:{}", place.file ? *place.file : "", place.line);
}

Oven::Oven(fs::path bakedFolder, std::string version)
    : folder(std::move(bakedFolder)), version(std::move(version)) {
    // Also makes the work folder, which the lock file needs.
    fs::create_directories(StampFolder());
    // O_CLOEXEC keeps programs started by a job from inheriting the lock and holding it after the
    // oven is gone.
    lockFile = open((folder / workFolder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    flock(lockFile, LOCK_EX);
}

Oven::~Oven() {
    close(lockFile);
}

void Oven::Bake(const std::vector<Job>& jobs) {
    std::vector<const Job*> stale;
    for (const Job& job : jobs) {
        // Fresh jobs are noted too, or RemoveLeftovers would delete their outputs.
        outputs.push_back(job.output);
        if (!IsFresh(job)) stale.push_back(&job);
    }

    // One slot per job, so workers never write to the same string and need no mutex; an empty slot
    // means success.
    std::vector<std::string> failures(stale.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < stale.size(); i = next++) {
            // An exception that left the thread would end the whole program.
            try {
                Run(*stale[i], folder / workFolder / fmt::format("scratch_{}", i));
            } catch (const std::exception& error) {
                const Job& job = *stale[i];
                failures[i] = job.source.empty()
                                  ? fmt::format("{}: {}", job.output.string(), error.what())
                                  : fmt::format("{}: {}: {}", job.source, job.output.string(), error.what());
            }
        }
    };
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying the threads joins them, so the failures are complete before they are read.
    workers.clear();

    bakedCount += static_cast<int>(std::ranges::count(failures, ""));
    std::ranges::remove_copy(failures, std::back_inserter(errors), "");
}

bool Oven::IsFresh(const Job& job) const {
    // A missing stamp reads as no value, which equals no text, so the job runs.
    return fs::exists(folder / job.output) && ReadFile(StampFolder() / job.output) == StampOf(job);
}

void Oven::Run(const Job& job, const fs::path& scratch) const {
    // The stamp goes first and comes back last, so a job that is cut short runs again.
    const fs::path stamp = StampFolder() / job.output;
    const fs::path output = folder / job.output;
    fs::remove(stamp);
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::create_directories(output.parent_path());
    job.bake({scratch, output});
    fs::remove_all(scratch);
    if (!WriteFile(stamp, StampOf(job))) throw BakeError("cannot write its stamp");
}

void Oven::RemoveLeftovers() {
    // Gathered first, because deleting files during the walk could upset the iterator.
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& stamp : fs::recursive_directory_iterator(StampFolder())) {
        const fs::path output = stamp.path().lexically_relative(StampFolder());
        if (stamp.is_regular_file() && std::ranges::find(outputs, output) == outputs.end())
            leftovers.push_back(output);
    }
    for (const fs::path& output : leftovers) {
        // The stamp goes last: if this is cut short, it still leads the next run to the leftover.
        fs::remove(folder / output);
        fs::remove(StampFolder() / output);
    }
}
