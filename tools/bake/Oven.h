#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

struct SourcePlace;

/// "file:line", the way errors in content are written.
std::string Where(const SourcePlace& place);

/// What a job throws when it cannot be done.
struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A digest of everything that a baked file depends on.
class Fingerprint {
public:
    Fingerprint& Add(std::string_view bytes);
    Fingerprint& AddFile(const std::filesystem::path& path);

    std::string Text() const;

private:
    uint64_t hash = 0xcbf29ce484222325;
};

/// Makes one baked file.
struct Job {
    /// Where a job works, and where its result goes.
    struct Paths {
        std::filesystem::path scratch;  // an empty folder, removed afterwards
        std::filesystem::path output;   // its folder exists
    };

    std::filesystem::path output;  // relative to the baked folder
    Fingerprint inputs;
    std::function<void(const Paths& paths)> bake;  // runs on a worker thread
    std::string source;  // "file:line" of what it is made from, which its errors name first
};

/// Runs the jobs whose inputs have changed since they last ran, on every core.
class Oven {
public:
    /// Holds what only baking needs; it is not installed.
    static constexpr std::string_view workFolder = ".work";

    /// A new `version` bakes everything again. Waits for any other oven on the same folder.
    Oven(std::filesystem::path bakedFolder, std::string version);
    ~Oven();

    const std::filesystem::path& Folder() const { return folder; }

    /// Returns when all are done, so that later jobs may read their outputs.
    void Bake(const std::vector<Job>& jobs);
    /// Removes what earlier runs baked and no job of this run made or kept.
    void RemoveLeftovers();

    int bakedCount = 0;
    std::vector<std::string> errors;

private:
    std::filesystem::path StampFolder() const { return folder / workFolder / "stamps"; }
    std::string StampOf(const Job& job) const { return version + " " + job.inputs.Text(); }
    bool IsFresh(const Job& job) const;
    void Run(const Job& job, const std::filesystem::path& scratch) const;

    std::filesystem::path folder;
    std::string version;
    std::vector<std::filesystem::path> outputs;
    int lockFile = -1;
};
