#pragma once

class Player;

/// What each mask does with a charge. `PlayerAbilities.cpp` says which is whose.
///
/// Those that take time start a sequence on the player. None cancels another.
namespace Abilities {

// Dashes.cpp: the ability steers the body for a moment.

void CowDash(Player& player);
void SerpentineDash(Player& player);
void WolfDash(Player& player);
void OstrichDash(Player& player);
void HorseLeap(Player& player);
void CrowFlap(Player& player);
void HareCrush(Player& player);

// Strikes.cpp: it sends something that hurts.

void SharkBite(Player& player);
void SharkSpit(Player& player);
void CatCut(Player& player);
void RatBite(Player& player);
void VultureSpit(Player& player);
void DragonBreath(Player& player);
void BarbedFeather(Player& player);
void AxolotlDoubleShot(Player& player);
void HurlDrops(Player& player);
void BloodTithe(Player& player);
void LashOut(Player& player);

// Tricks.cpp: it changes the fight some other way.

void SmokeScreen(Player& player);
void ShedTail(Player& player);
void ShedShell(Player& player);
void TryParry(Player& player);
void CreateCurrent(Player& player);
void HatchSpiders(Player& player);
void RedirectShots(Player& player);
void RollDie(Player& player);
void SummonSubjects(Player& player);

}  // namespace Abilities
