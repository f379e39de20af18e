#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "support/TestWorld.h"

/// Waits in real time; false when the condition still does not hold after half a minute.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// A shell command running beside the test, and ended with it.
class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    ~Process();

    void Signal(int signal) const;
    /// Waits for the end. Nothing when a signal killed it, or when it does not end.
    std::optional<int> ExitCode();
    /// Both of its output streams so far.
    std::string Output() const;

private:
    TempFolder folder;
    pid_t id;
    std::optional<int> status;
};

/// An X server of the test's own with a window manager. `DISPLAY` names it for as long as it lives.
class Desktop {
public:
    static constexpr int width = 1600;
    static constexpr int height = 900;

    Desktop();
    ~Desktop();

    /// Runs xdotool and gives what it printed.
    std::string Do(std::string_view arguments) const;
    /// Waits until the game's window shows and has the focus, and gives its number.
    std::string FocusGameWindow() const;
    /// How many colours the screen shows, leaving out its edges, where a window's frame may be.
    int CountColours() const;

private:
    TempFolder folder;
    std::optional<std::string> ownDisplay;
    Process server;
    std::optional<Process> windowManager;
};
