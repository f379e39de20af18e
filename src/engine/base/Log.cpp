/*
 * Formats each message once, prints it if its level is high enough, and raises it to listeners
 * regardless.
 */
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

namespace Log {
namespace {

// Indexed by `Level`, so the order must match.
constexpr const char* levelNames[] = {"info", "warning", "error"};
Level firstPrinted = Level::Warning;

void Print(const char* label, std::string_view message) {
    std::fprintf(stderr, "%s: %.*s\n", label, static_cast<int>(message.size()), message.data());
}

}  // namespace

Signal<Level, std::string_view>& Messages() {
    // Built on first use, so it is ready even during static initialisation.
    static Signal<Level, std::string_view> messages;
    return messages;
}

void PrintFrom(Level level) {
    firstPrinted = level;
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer buffer;
    fmt::vformat_to(fmt::appender(buffer), format, args);
    const std::string_view message(buffer.data(), buffer.size());
    if (level >= firstPrinted) Print(levelNames[static_cast<int>(level)], message);
    // The text lives in `buffer`; listeners that keep it must copy it.
    Messages().Raise(level, message);
}

void Fatal(std::string_view message) {
    Print("fatal", message);
    std::abort();
}

}  // namespace Log
