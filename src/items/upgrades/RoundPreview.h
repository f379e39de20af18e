#pragma once

#include <string>

struct Bullets;
struct ItemSO;
struct WeaponSO;

/// A round's figures beside the gun's own, its notes, and whether the offer fits into it.
std::string RoundPreview(const Bullets& round, const WeaponSO& gun, const ItemSO& offer);
