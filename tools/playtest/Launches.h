#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/preferences/PreferenceText.h"

/// Somewhere to show the game's window: the X server that `DISPLAY` names, or else an Xvfb of our own with a
/// window manager, as a desktop has, which live as long as this does.
class XDisplay {
public:
    XDisplay();
    XDisplay(const XDisplay&) = delete;
    ~XDisplay();

private:
    std::filesystem::path folder;
    std::optional<pid_t> server;
    std::optional<pid_t> windowManager;
};

/// The real game program, launched as for the first time, with a save of its own in a folder that goes with
/// it.
class Launch {
public:
    explicit Launch(const std::vector<std::string>& arguments);
    Launch(const Launch&) = delete;
    ~Launch();

    pid_t Id() const { return id; }
    /// Blocks until the program prints a line, and gives it; nothing once its output has ended.
    std::optional<std::string> ReadLine();
    void Press(const std::string& key) const;
    /// What it has saved so far.
    PreferenceMap Saved() const;
    /// Waits for it to end, and gives its exit code; nothing when it did not end by itself in time.
    std::optional<int> AwaitExit();
    /// Asks it to quit, and waits for it to end.
    std::optional<int> Stop();
    /// Whatever it said on its error stream.
    std::string Complaints() const;

private:
    std::filesystem::path folder;
    pid_t id = -1;
    int output = -1;
    std::string unread;
    std::optional<int> exitCode;
};

/// Seconds of processor time that a process, or one of its threads, has used so far.
double ProcessorSeconds(pid_t process, std::optional<pid_t> thread = std::nullopt);
