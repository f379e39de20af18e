#pragma once

#include <string>
#include <string_view>

/// The keys of everything that is kept in `Preferences`, but for the bindings and the keys that records name.
/// A value is a whole number that reads as 0 when absent, unless its line says otherwise.
/// The spellings are in players' saves, and must never change.
namespace SaveKeys {

// Settings
inline constexpr std::string_view musicVolume = "musicVolume";  // a float from 0 to 1, and 1 when absent
inline constexpr std::string_view sfxVolume = "sfxVolume";      // likewise
inline constexpr std::string_view movementKeyOffset = "movementKeyOffset";
inline constexpr std::string_view movementKeyOffsetY = "movementKeyOffsetY";
inline constexpr std::string_view actionKeyOffset = "actionKeyOffset";
inline constexpr std::string_view actionKeyOffsetY = "actionKeyOffsetY";
inline constexpr std::string_view useJoystick = "useJoystick";
inline constexpr std::string_view touchLayout = "touchLayout";
inline constexpr std::string_view resolutionIndex = "ResolutionIndex";
inline constexpr std::string_view fullscreen = "Fullscreen";  // 1 when absent
inline constexpr std::string_view screenShake = "ScreenShake";
inline constexpr std::string_view cloudQuality = "CloudQuality";

// The loadout
inline constexpr std::string_view lastDifficulty = "lastDifficulty";        // a float, 1 when absent
inline constexpr std::string_view equippedMaskID = "EquippedMaskID";        // a mask's name
inline constexpr std::string_view equippedWeapon1ID = "EquippedWeapon1ID";  // a gun's name

// Currencies
inline constexpr std::string_view corpses = "corpses";        // left to spend
inline constexpr std::string_view allCorpses = "allCorpses";  // ever earned
inline constexpr std::string_view antiGems = "antiGems";      // clots

// Counters
inline constexpr std::string_view deathCounter = "deathCounter";
inline constexpr std::string_view kingKills = "kingKills";
inline constexpr std::string_view plagueKills = "plagueKills";
inline constexpr std::string_view kingDeaths = "kingDeaths";
inline constexpr std::string_view runs = "runs";
inline constexpr std::string_view jumps = "jumps";
inline constexpr std::string_view stompedEnemies = "stompedEnemies";
inline constexpr std::string_view dodges = "dodges";
inline constexpr std::string_view hitsinflicted = "hitsinflicted";
inline constexpr std::string_view totalDamageDealt = "totalDamageDealt";
inline constexpr std::string_view damageTaken = "damageTaken";
inline constexpr std::string_view maxDamageRecord = "maxDamageRecord";
inline constexpr std::string_view totalShots = "totalShots";
inline constexpr std::string_view maxClots = "maxClots";  // ever picked up
inline constexpr std::string_view plagueEnemiesDeath = "plagueEnemiesDeath";
inline constexpr std::string_view pickedupMutations = "pickedupMutations";

// Progress
inline constexpr std::string_view playedTutorial = "playedTutorial";
inline constexpr std::string_view restarting = "restarting";  // the next scene goes straight into a run
inline constexpr std::string_view graveDiggerFirstDialogue = "graveDigger_firstDialogue";
inline constexpr std::string_view graveDiggerFirstDeathDialogue = "graveDigger_firstDeathDialogue";
inline constexpr std::string_view kingFirstDialogue = "king_firstDialogue";
inline constexpr std::string_view talkedAboutVaccine = "talkedAboutVaccine";
inline constexpr std::string_view theVaccineGot = "theVaccineGot";

// Permanent upgrades
inline constexpr std::string_view lifeBoost1 = "lifeBoost_1";
inline constexpr std::string_view lifeBoost2 = "lifeBoost_2";
inline constexpr std::string_view awakening = "awakening";
inline constexpr std::string_view plagueReserve = "plagueReserve";
inline constexpr std::string_view extendedBarrel = "extendedBarrel";
inline constexpr std::string_view steadyAim = "steadyAim";
inline constexpr std::string_view rapidReload = "rapidReload";
inline constexpr std::string_view bladeGuard = "bladeGuard";
inline constexpr std::string_view plagueWeakening = "plagueWeakening";
inline constexpr std::string_view plagueWounds = "plagueWounds";
inline constexpr std::string_view endlessPlague = "endlessPlague";
inline constexpr std::string_view viralShot = "viralShot";
inline constexpr std::string_view combo = "combo";
inline constexpr std::string_view discountBoost = "discountBoost";
inline constexpr std::string_view lockedReroll = "lockedReroll";
inline constexpr std::string_view perpetualMutation = "perpetualMutation";
inline constexpr std::string_view restock = "restock";
inline constexpr std::string_view waveOfRenewal = "Wave_of_Renewal";
inline constexpr std::string_view phoenixPact = "phoenixPact";
inline constexpr std::string_view ironwill = "ironwill";
inline constexpr std::string_view heartseeker = "heartseeker";
inline constexpr std::string_view fragileSpawn = "fragileSpawn";
inline constexpr std::string_view remnants = "remnants";
inline constexpr std::string_view plagueLeech = "plagueLeech";
inline constexpr std::string_view plagueLevy = "plagueLevy";
inline constexpr std::string_view viralAmplification = "viralAmplification";
inline constexpr std::string_view viralRegen = "viralRegen";
inline constexpr std::string_view lastOffering = "lastOffering";

/// An item or a gun that the clots shop has added to what a run can find.
inline std::string Unlocked(std::string_view itemOrWeaponName) {
    return std::string(itemOrWeaponName) + "_unlocked";
}

/// A gun bought on the loadout screen, which is a separate unlock.
inline std::string Bought(std::string_view weaponName) {
    return std::string(weaponName);
}

/// The endings that a mask has reached.
inline std::string KingKilled(std::string_view maskName) {
    return std::string(maskName) + "_kingKilled";
}

inline std::string PlagueKilled(std::string_view maskName) {
    return std::string(maskName) + "_plagueKilled";
}

}  // namespace SaveKeys
