#include "playtest/bot/Tactics.h"

#include "player/MaskNames.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "player/abilities/Cooldown.h"
#include "weapons/gun/Weapon.h"

namespace {

struct Tactic {
    std::string_view maskName;
    float reach = 5;        // how near the gun's target must be
    float leastHealth = 0;  // a share of the maximum, for an ability that costs some
    float worstCost = 0;    // the most health that one use can take
};

constexpr float lastResort = 1.4f;
constexpr float armsLength = 2.6f;
constexpr float foxWorstRoll = 3 * 1.8f;  // a bad roll at its highest face, on a mask with little health

constexpr Tactic tactics[] = {
    {MaskNames::axolotl, lastResort},
    {MaskNames::cat, armsLength},
    {MaskNames::cinderViper, armsLength},
    {MaskNames::cow, armsLength},
    {MaskNames::crow, lastResort},
    {MaskNames::fox, 5, 0.8f, foxWorstRoll},
    {MaskNames::hare, 2},
    {MaskNames::hedgehog, lastResort},
    {MaskNames::horse, lastResort},
    {MaskNames::jellyfish, armsLength},
    {MaskNames::lizard, armsLength, 0.8f},
    {MaskNames::octopus, armsLength},
    {MaskNames::original, armsLength, 0.6f},
    {MaskNames::ostrich, armsLength},
    {MaskNames::rat, armsLength},
    {MaskNames::shark, armsLength},
    {MaskNames::turtle, armsLength},
    {MaskNames::wolf, armsLength},
};

Tactic TacticOf(const PlayerSO& mask) {
    const Tactic* row = std::ranges::find(tactics, mask.maskName, &Tactic::maskName);
    return row != std::end(tactics) ? *row : Tactic{};
}

}  // namespace

bool ShouldUseAbility() {
    const SceneObject* target = Weapon::instance->nearestEnemy.Get();
    if (!target || Cooldown::instance->abilityCharges < 1) return false;
    const Player& player = *Player::instance;
    const Tactic tactic = TacticOf(*player.character);
    return Distance(player.Position(), target->Position()) <= tactic.reach &&
           player.hp >= tactic.leastHealth * player.hpMax && player.hp > tactic.worstCost;
}
