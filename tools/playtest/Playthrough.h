#pragma once

#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "playtest/Ledger.h"
#include "playtest/Memory.h"
#include "playtest/PlayOptions.h"
#include "playtest/Screens.h"
#include "playtest/bot/Bot.h"

class Player;
struct PlayerSO;

/// Where the last run of a playthrough stood when it ended.
struct RunResult {
    std::string_view outcome;
    int level = 0;
    int wave = 0;
    int kills = 0;
    int guns = 0;  // chests that it took a gun from
    float runSeconds = 0;
    std::vector<float> levelSeconds;
    std::vector<float> waveSeconds;
    std::vector<Ledger::ShopVisit> shopVisits;
    uint64_t hash = 0;
};

/// One launch of the game, played frame by frame with nobody watching.
class Playthrough : public Pilot {
public:
    /// Where a playthrough begins.
    enum class Opening {
        PastTitle,  // the bot has gone through the intro and the title, and the game scene has just opened
        AtTitle,    // the first scene has just opened
    };

    Playthrough(const Content& content, const PlayOptions& options, Opening opening = Opening::PastTitle);

    void RunFrame();
    float Seconds() const;

    /// The bot plays until it has left an end screen for good, has beaten enough bosses, or stalls.
    RunResult Play(RunLength length);
    /// The bot plays until it gets a little further. False if it stalls instead.
    [[nodiscard]] bool PlayOn();
    /// The bot plays from wherever the title stands until the game scene has opened. False if it never does.
    [[nodiscard]] bool PassTitle();

    Engine engine;
    Bot bot;
    Ledger ledger;
    std::vector<MemoryUse> memoryAtRetries;  // as each retried run begins

private:
    void WearMaskNotOnTheLoadout();
    void DieAfterKills(int kills);

    PlayOptions options;
    const PlayerSO* askedMask = nullptr;
    Ref<Player> maskedPlayer;  // the body that has had the asked mask put on
    std::optional<Album> album;
    int frames = 0;
};

/// Lets the monkey loose on every screen in turn, and gives the names of those that the bot could not go on
/// from afterwards.
std::vector<std::string> MonkeyAround(const Content& content, const PlayOptions& options, float minutes);
