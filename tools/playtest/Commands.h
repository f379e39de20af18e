#pragma once

#include <filesystem>

class Content;

// Each command prints its report and gives the program's exit code.

int CheckCommand(const std::filesystem::path& contentFolder);

struct ScreensOptions {
    std::filesystem::path folder;
    int width = 1440;
    int height = 810;
};

int ScreensCommand(const Content& content, const ScreensOptions& options);
