/*
 * Photographs the cabinet in the hub with its logs, deeds and tally, then a log and a sample
 * dropped in the arena. The first launch gets a made-up save and goes from page to page by key
 * taps, so each picture depends on the taps before it. Each launch has a block of its own, which
 * ends the first engine before the second starts, as both reach the game through the same static
 * instances.
 */
#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/unlocks/UnlockableSO.h"
#include "engine/content/Content.h"
#include "engine/preferences/Preferences.h"
#include "interface/Achievements.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/SaveKeys.h"
#include "interface/unlocks/CabinetOpener.h"
#include "interface/unlocks/PlayerPrefDropped.h"
#include "player/Player.h"
#include "playtest/Screens.h"

namespace {

/// A save some way in: a few logs and deeds found, some lives spent, and the long numbers that they leave.
void FillTheSave() {
    // Indices count from 0, so these are the first, second, sixth, seventh and tenth logs, and the
    // list must hold at least ten.
    const auto& logs = Achievements::instance->logs;
    for (const size_t found : {0, 1, 5, 6, 9}) Preferences::SetInt(logs[found]->playerPrefUnlocked, 1);
    for (const std::string_view deed : {"wakeUp", "wolfMask", "foxMask", "lizardMask", "lamentoSample"})
        Preferences::SetInt(deed, 1);
    // The first pair is spelled out because it gives the list its element type: the braced entries
    // after it have none of their own.
    for (const auto& [key, value] : {std::pair{SaveKeys::runs, 23},
                                     {SaveKeys::deathCounter, 22},
                                     {SaveKeys::kingKills, 1},
                                     {SaveKeys::kingDeaths, 6},
                                     {SaveKeys::jumps, 4180},
                                     {SaveKeys::dodges, 611},
                                     {SaveKeys::totalShots, 20877},
                                     {SaveKeys::hitsinflicted, 15342},
                                     {SaveKeys::allCorpses, 14260},
                                     {SaveKeys::corpses, 880},
                                     {SaveKeys::maxClots, 186420},
                                     {SaveKeys::antiGems, 3410},
                                     {SaveKeys::plagueEnemiesDeath, 2318},
                                     {SaveKeys::pickedupMutations, 41},
                                     {SaveKeys::stompedEnemies, 312},
                                     {SaveKeys::totalDamageDealt, 4812760},
                                     {SaveKeys::maxDamageRecord, 2140},
                                     {SaveKeys::damageTaken, 9120}})
        Preferences::SetInt(key, value);
}

}  // namespace

void PhotographCabinet(const Studio& studio) {
    {
        PhotoShoot shoot(studio);
        // Needs the open scene, as it reads Achievements::instance, and comes before Wake so that
        // the save is in place when play begins.
        FillTheSave();
        shoot.Wake();
        const CabinetOpener& cabinet = *CabinetOpener::instance;
        Player::instance->PlaceAt({-22.7f, 1.5f});
        shoot.RunSeconds(1);
        shoot.Take("hub_cabinet");
        Player::instance->PlaceAt({-21.4f, 1.5f});
        shoot.RunSeconds(0.3f);
        shoot.Tap(Key::E);
        // Confirms until the folder opens, but at most 12 times, or 6.6 seconds of waiting, so a
        // dialogue that does not lead there cannot hold up the run for ever.
        for (int confirms = 0; confirms < 12 && !cabinet.folder->IsActive(); ++confirms) {
            shoot.RunSeconds(0.55f);
            shoot.Tap(Key::Space);
        }
        shoot.RunSeconds(0.6f);
        // This picture and the next rest on the indices in FillTheSave: 1 is among them and 8 is
        // not. Change that list and they may no longer show a found and an unfound log.
        shoot.Tap(Key::RightArrow);  // onto the second log, which was found
        shoot.RunSeconds(0.4f);
        shoot.Take("cabinet_logs");
        shoot.Tap(Key::DownArrow);  // the ninth, which was not
        shoot.RunSeconds(0.4f);
        shoot.Take("cabinet_log_unfound");
        shoot.Tap(Key::F);
        shoot.RunSeconds(0.4f);
        shoot.Tap(Key::RightArrow);
        shoot.RunSeconds(0.4f);
        shoot.Take("cabinet_deeds");
        shoot.Tap(Key::C);
        shoot.RunSeconds(0.6f);
        shoot.Take("cabinet_tally");
    }
    {
        PhotoShoot shoot(studio);
        shoot.EnterQuietArena();
        const Vec2 player = Player::instance->Position();
        auto& log = *SpawnPooled(*Achievements::instance->dropBlinker, player + Vec2{2.2f, 0.6f})
                         .Get<PlayerPrefDropped>();
        // Assigned before another frame runs, so the drop already has its log on its first update
        // in the arena.
        log.unlockable = Achievements::instance->logs.front();
        Preferences::SetInt(SaveKeys::talkedAboutVaccine, 1);
        GameManager& manager = *GameManager::instance;
        manager.Start(manager.TryDropBlood(studio.content.Find<UnlockableSO>("lamento_sample"),
                                           player + Vec2{-2.4f, 0.4f}));
        // Both drops share this half second, so they appear in one picture.
        shoot.RunSeconds(0.5f);
        shoot.Take("fight_log_and_sample");
    }
}
