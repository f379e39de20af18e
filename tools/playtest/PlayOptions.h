#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "playtest/bot/Hands.h"

/// Who plays, and with what save.
struct PlayOptions {
    uint64_t seed = 1;
    Device device = Device::Keyboard;
    std::filesystem::path save;  // empty starts afresh, and keeps nothing
    std::vector<std::pair<std::string, int>> preferences;
    std::string mask;
    std::string gun;
    bool invulnerable = false;
    std::filesystem::path shots;  // a folder for a picture every few seconds
    int width = 1280;             // of the window, or of the pictures, in pixels
    int height = 720;
};

/// When the bot stops.
struct RunLength {
    int levels = 0;         // once this many bosses are dead; 0 plays on to an end screen
    int retries = 0;        // end screens that it answers with a retry
    int dieAfterKills = 0;  // the player drops dead once a run has this many kills; 0 lets it live
};
