#pragma once

#include <filesystem>
#include <vector>

#include "engine/Engine.h"
#include "playtest/Pilot.h"

/// A folder of pictures.
class Album {
public:
    explicit Album(std::filesystem::path folder);

    void Add(const std::string& name, const Bitmap& picture);

    std::vector<std::string> files;

private:
    std::filesystem::path folder;
};

/// What every group of screens is photographed with.
struct Studio {
    const Content& content;
    EngineOptions options;
    Album& album;
};

/// A fresh launch of the game, to be led from one picture to the next.
class PhotoShoot : public Pilot {
public:
    explicit PhotoShoot(const Studio& studio, std::string_view scene = "game");

    void RunSeconds(float seconds);
    /// Runs and draws one more frame, and keeps it.
    void Take(const std::string& name);

private:
    Engine engine;
    Album& album;
};

// The groups, each in a file of its own.

void PhotographTitle(const Studio& studio);
void PhotographHub(const Studio& studio);
void PhotographPile(const Studio& studio);
void PhotographDialogue(const Studio& studio);
void PhotographSellers(const Studio& studio);
void PhotographCabinet(const Studio& studio);
void PhotographLevels(const Studio& studio);
void PhotographEnemies(const Studio& studio);
void PhotographEndings(const Studio& studio);
void PhotographDrops(const Studio& studio);
void PhotographHud(const Studio& studio);
void PhotographShop(const Studio& studio);
void PhotographUpgrades(const Studio& studio);
void PhotographTransitions(const Studio& studio);
void PhotographGun(const Studio& studio);
void PhotographBeams(const Studio& studio);
void PhotographMasks(const Studio& studio);
void PhotographEffects(const Studio& studio);
void PhotographGear(const Studio& studio);
void PhotographPacts(const Studio& studio);
void PhotographOptions(const Studio& studio);
void PhotographPause(const Studio& studio);
void PhotographTouch(const Studio& studio);
