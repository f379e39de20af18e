#include "playtest/Playthrough.h"

#include <fmt/core.h>

#include <bit>
#include <stdexcept>

#include "Game.h"
#include "core/Stats.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Content.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scene.h"
#include "interface/SaveKeys.h"
#include "interface/endings/DeathScreen.h"
#include "interface/endings/VicotryScreenHandler.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "playtest/Progress.h"

namespace {

constexpr int framesPerSecond = 60;
constexpr int framesBetweenShots = 5 * framesPerSecond;
constexpr std::string_view gameScene = "game";

EngineOptions EngineOptionsFor(const PlayOptions& options) {
    EngineOptions made;
    made.seed = options.seed;
    made.preferencesFile = options.save;
    made.width = options.width;
    made.height = options.height;
    if (options.device == Device::Touch) made.machine.platform = PlatformKind::Mobile;
    if (!options.shots.empty()) made.display = EngineOptions::Display::Offscreen;
    return made;
}

/// Any difference between two runs soon shows in the dice or in where something is.
uint64_t HashOfState() {
    uint64_t hash = 0xcbf29ce484222325;
    const auto mix = [&](auto... values) {
        ((hash = (hash ^ std::bit_cast<uint32_t>(values)) * 0x100000001b3), ...);
    };
    const Player& player = *Player::instance;
    mix(static_cast<int>(Time::FrameCount()), Stats::instance->kills, Stats::instance->gems);
    mix(player.Position().x, player.Position().y, player.hp, player.exp, player.energy);
    for (const Ref<Enemy>& enemy : WaveHandler::instance->enemies) {
        if (enemy) mix(enemy->Position().x, enemy->Position().y, enemy->hp);
    }
    mix(Random::Next());
    return hash;
}

/// Says where everyone stands when a run gets nowhere, which is most of what it takes to see why.
void ReportStall() {
    if (!Player::instance || !WaveHandler::instance)
        return Log::Warning("Stalled outside the game, in '{}'.", CurrentSceneName());
    const Player& player = *Player::instance;
    Log::Warning("Stalled with the player at ({:.1f}, {:.1f}) and {} enemies left.", player.Position().x,
                 player.Position().y, WaveHandler::instance->enemies.size());
    for (const Ref<Enemy>& enemy : WaveHandler::instance->enemies) {
        if (!enemy) continue;
        Log::Warning("  {} at ({:.1f}, {:.1f}), {} hp, state {}", enemy->Object().name, enemy->Position().x,
                     enemy->Position().y, enemy->hp, static_cast<int>(enemy->state));
    }
}

RunResult ResultNow(std::string_view outcome, const Ledger& ledger) {
    const WaveHandler& director = *WaveHandler::instance;
    const Stats& stats = *Stats::instance;
    return {.outcome = outcome,
            .level = director.currentLevel,
            .wave = director.currentWave,
            .kills = stats.kills,
            .guns = stats.pickedUpWeapons,
            .runSeconds = ledger.RunSeconds(),
            .levelSeconds = ledger.LevelSeconds(),
            .waveSeconds = ledger.WaveSeconds(),
            .shopVisits = ledger.ShopVisits(),
            .hash = HashOfState()};
}

const PlayerSO* MaskCalled(const Content& content, std::string_view name) {
    for (const Record* record : content.All<Record>()) {
        const auto* mask = dynamic_cast<const PlayerSO*>(record);
        if (mask && mask->maskName == name) return mask;
    }
    return nullptr;
}

std::string_view OutcomeOnEndScreen() {
    if (DeathScreen::instance->isDeadScreen) return "death";
    return VicotryScreenHandler::instance->currentEnding == VicotryScreenHandler::Ending::King ? "king"
                                                                                               : "plague";
}

/// A list of levels that stops short of the King's comes round for ever, so it gets a run's worth of bosses.
int MostBosses(int asked) {
    if (asked > 0) return asked;
    const bool hasEnding = std::ssize(WaveHandler::instance->levels) > WaveHandler::kingsLevel;
    return hasEnding ? std::numeric_limits<int>::max() : WaveHandler::kingsLevel + 1;
}

}  // namespace

Playthrough::Playthrough(const Content& content, const PlayOptions& options, Opening opening)
    : Pilot(engine),
      engine(content, EngineOptionsFor(options)),
      bot(options.device, ~options.seed),
      options(options),
      askedMask(MaskCalled(content, options.mask)) {
    for (const auto& [key, value] : options.preferences) Preferences::SetInt(key, value);
    if (!options.mask.empty()) Preferences::SetString(SaveKeys::equippedMaskID, options.mask);
    if (!options.gun.empty()) Preferences::SetString(SaveKeys::equippedWeapon1ID, options.gun);
    // A retry equips them whether or not they are unlocked.
    if (!options.mask.empty() || !options.gun.empty()) Preferences::SetInt(SaveKeys::restarting, 1);
    if (!options.shots.empty()) album.emplace(options.shots);
    engine.Open(firstScene);
    RunFrame();
    if (opening == Opening::PastTitle && !PassTitle())
        throw std::runtime_error("The title never led to the game.");
}

bool Playthrough::PassTitle() {
    constexpr int longestTitle = 60 * framesPerSecond;  // the intro, the title and the start take 15 s or so
    for (int frame = 0; CurrentSceneName() != gameScene; ++frame) {
        if (frame == longestTitle) return false;
        bot.Act();
        RunFrame();
    }
    RunFrame();  // the game scene's first
    return true;
}

void Playthrough::RunFrame() {
    if (options.invulnerable && Player::instance) Player::instance->untouchable = true;
    const bool isShot = ++frames % framesBetweenShots == 0 && album;
    engine.RunFrame(1.0f / framesPerSecond, isShot ? Engine::Draw::Yes : Engine::Draw::No);
    ledger.Watch();
    WearMaskNotOnTheLoadout();
    if (isShot) album->Add(fmt::format("{:04}s", frames / framesPerSecond), engine.Screenshot());
}

/// A mask that only another mask's ability puts on is not offered by the loadout, so it is put on as that
/// ability does, keeping the stats of the mask worn before, once the loadout has been worn.
void Playthrough::WearMaskNotOnTheLoadout() {
    if (!askedMask || !Player::instance || Player::instance == maskedPlayer) return;
    if (Preferences::GetInt(SaveKeys::restarting) != 0) return;
    maskedPlayer = Player::instance;
    Player::instance->character = askedMask;
}

void Playthrough::DieAfterKills(int kills) {
    Player* player = Player::instance.Get();
    if (player && Stats::instance && Stats::instance->kills >= kills && player->hp > 0) player->hp = -1;
}

float Playthrough::Seconds() const {
    return static_cast<float>(frames) / framesPerSecond;
}

RunResult Playthrough::Play(RunLength length) {
    Progress progress;
    RunResult result;
    Ref<DeathScreen> endScreen;  // the open one; it goes with its scene
    bool hasEnded = false;
    memoryAtRetries.reserve(length.retries);  // so that the samples do not count themselves
    while (true) {
        if (!hasEnded && DeathScreen::instance->folder->IsActive()) {
            hasEnded = true;
            endScreen = DeathScreen::instance;
            result = ResultNow(OutcomeOnEndScreen(), ledger);
            bot.wantsRetry = endScreen->isDeadScreen && length.retries-- > 0;
        } else if (hasEnded && !endScreen) {
            if (!bot.wantsRetry) return result;
            hasEnded = false;
            memoryAtRetries.push_back(MemoryNow());
        }
        if (length.dieAfterKills > 0) DieAfterKills(length.dieAfterKills);
        progress.Watch();
        if (progress.HasStalled()) {
            ReportStall();
            return ResultNow("stalled", ledger);
        }
        if (progress.BossesBeaten() >= MostBosses(length.levels)) return ResultNow("cleared", ledger);
        bot.Act();
        RunFrame();
    }
}

bool Playthrough::PlayOn() {
    constexpr int stepsWanted = 2;  // the first may only be the end of something already under way
    Progress progress;
    while (progress.Steps() < stepsWanted && !progress.HasStalled()) {
        bot.Act();
        RunFrame();
        progress.Watch();
    }
    return !progress.HasStalled();
}
