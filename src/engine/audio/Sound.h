#pragma once

#include <filesystem>
#include <vector>

#include "engine/content/Asset.h"

class Reader;
struct YamlNode;

/// Of everything baked and everything played, in samples a second.
inline constexpr int sampleRate = 44100;

/// A short effect. Content holds its recipe; baking makes the samples.
struct Sound final : Asset {
    static constexpr std::string_view section = "sounds";

    std::vector<std::string> layers;  // each a chain of sox effects; they are mixed
    std::string finish;               // sox effects for the mix
    float level = 0;                  // decibels from the standard loudness

    std::filesystem::path BakedFile() const { return "sounds/" + name + ".wav"; }
};

/// A tune that loops. Content holds its score; baking performs it.
struct Music final : Asset {
    static constexpr std::string_view section = "music";

    std::filesystem::path score;  // in ABC notation
    float level = 0;              // decibels from the standard loudness

    std::filesystem::path BakedFile() const { return "music/" + name + ".ogg"; }
};

void ReadValue(Reader& reader, const YamlNode& node, Sound& sound);
void ReadValue(Reader& reader, const YamlNode& node, Music& music);
