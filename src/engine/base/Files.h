#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// A file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file's bytes, making its folder if need be. Not for anything that must survive a crash.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Where the game's `content` and `baked` folders are, found from the running program's own place.
std::filesystem::path DataFolder();

/// Where this user's programs keep their saves.
std::filesystem::path UserDataFolder();
