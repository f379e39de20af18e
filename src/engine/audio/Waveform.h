#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

/// Samples in memory, and the one plain kind of WAV file that baking writes: 16 bits at `sampleRate`.
struct Waveform {
    int channels = 1;
    std::vector<int16_t> samples;  // the channels take turns

    static std::optional<Waveform> Load(const std::filesystem::path& path);
    [[nodiscard]] bool Save(const std::filesystem::path& path) const;
};
