#pragma once

#include <filesystem>
#include <string>
#include <vector>

class Content;

/// Sounds whose baked file is missing or so quiet that it would pass for silence.
std::vector<std::string> SilentSounds(const Content& content, const std::filesystem::path& bakedFolder);

/// Sprites whose baked picture is missing, empty, or one flat colour inside its outline.
std::vector<std::string> FlatSprites(const Content& content, const std::filesystem::path& bakedFolder);
