#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/base/Signal.h"

/// The message stream. Main thread only. An error means a bug or lost data, and fails tests and playtests.
namespace Log {

enum class Level { Info, Warning, Error };

/// Raised for every message, printed or not.
Signal<Level, std::string_view>& Messages();
/// Messages of this level and above also go to the standard error stream; at first, warnings do.
void PrintFrom(Level level);

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

/// Reports a broken promise of the code itself, and stops the program.
[[noreturn]] void Fatal(std::string_view message);

}  // namespace Log
