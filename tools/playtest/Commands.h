#pragma once

#include <filesystem>

#include "playtest/PlayOptions.h"

class Content;

// Each command prints its report and gives the program's exit code.

int CheckCommand(const std::filesystem::path& contentFolder);

struct RunOptions : PlayOptions, RunLength {
    // Megabytes that the live memory may grow by between the fifth retry and the last; 0 does not check.
    double memorySlack = 0;
};

int RunCommand(const Content& content, const RunOptions& options);

struct MonkeyOptions : PlayOptions {
    float minutes = 1;  // of game time, shared among the screens
};

int MonkeyCommand(const Content& content, const MonkeyOptions& options);

struct ScreensOptions {
    std::filesystem::path folder;
    int width = 1440;
    int height = 810;
};

int ScreensCommand(const Content& content, const ScreensOptions& options);

struct SwarmOptions {
    int bullets = 2000;
};

int BenchSwarmCommand(const Content& content, const SwarmOptions& options);

struct BattleOptions {};

int BenchBattleCommand(const Content& content, const BattleOptions& options);

struct ReloadOptions {
    int reloads = 10;
};

int BenchReloadCommand(const Content& content, const ReloadOptions& options);

struct LaunchOptions {
    int launches = 5;
};

/// Times the real program from its start to its first frame on the screen.
int BenchLaunchCommand(const LaunchOptions& options);

struct IdleOptions {
    std::string screen = "title";
    double seconds = 10;
};

/// Measures how busy the real program keeps the processor while nobody plays.
int BenchIdleCommand(const IdleOptions& options);
