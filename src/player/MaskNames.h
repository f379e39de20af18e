/*
 * Keeps one shared spelling for each mask that code compares with `PlayerSO::maskName`, as the
 * cat's resurrection and the jellyfish's glide do. The comparison is exact, down to case and
 * spaces, so a constant and the record it stands for have to change together.
 */
#pragma once

#include <string_view>

/// The values of `PlayerSO::maskName` that rules single out. Saves hold them too, so they never change.
namespace MaskNames {

inline constexpr std::string_view axolotl = "AXOLOTL";
inline constexpr std::string_view barbedOwl = "BARBED OWL";
inline constexpr std::string_view cat = "CAT";
// Mixed case, like `condor` and unlike the rest. Bringing it in line with the others would stop it
// from matching names already stored in this form.
inline constexpr std::string_view cinderViper = "Cinder Viper";
inline constexpr std::string_view condor = "Condor";
inline constexpr std::string_view cow = "COW";
inline constexpr std::string_view crow = "CROW";
inline constexpr std::string_view dragon = "DRAGON";
inline constexpr std::string_view fox = "FOX";
inline constexpr std::string_view hare = "HARE";
inline constexpr std::string_view hedgehog = "HEDGEHOG";
inline constexpr std::string_view horse = "HORSE";
inline constexpr std::string_view jellyfish = "JELLYFISH";
inline constexpr std::string_view king = "KING";
inline constexpr std::string_view lizard = "LIZARD";
inline constexpr std::string_view octopus = "OCTOPUS";
inline constexpr std::string_view original = "ORIGINAL";
inline constexpr std::string_view ostrich = "OSTRICH";
inline constexpr std::string_view owl = "OWL";
inline constexpr std::string_view rat = "RAT";
inline constexpr std::string_view shark = "SHARK";
// A name of its own, not a variant of `shark`: a rule meant for both has to compare with both.
inline constexpr std::string_view sharkFullBelly = "SHARK - FULL BELLY";
inline constexpr std::string_view squid = "SQUID";
inline constexpr std::string_view turtle = "TURTLE";
inline constexpr std::string_view vulture = "VULTURE";
inline constexpr std::string_view widow = "WIDOW";
inline constexpr std::string_view wolf = "WOLF";

}  // namespace MaskNames
