#include "playtest/bot/Pacts.h"

#include <string_view>

#include "core/Stats.h"
#include "enemies/FinalBossFightTriggers.h"
#include "engine/physics/Collider.h"
#include "interface/Dialogues/DialogueData.h"
#include "interface/encounters/NPCEncounter.h"
#include "player/Player.h"
#include "playtest/bot/Goals.h"

namespace {

constexpr float littleLeftToLose = 0.35f;  // of the maximum health, below which blood is cheap
constexpr float fewestHealthToUnpick = 6;
constexpr float evenOdds = 0.5f;
constexpr float gamblersEdge = 0.4f;

}  // namespace

bool IsPactWorthStriking(const DialogueData& offer) {
    const DialogueData* yes = offer.nextDialogueAnswerA;
    const std::string_view deal = yes ? std::string_view(yes->dialogueCallfront) : std::string_view();
    const Player& player = *Player::instance;
    const Stats& stats = *Stats::instance;
    if (deal == "Bloodtaker") return player.hp <= littleLeftToLose * player.hpMax;
    if (deal == "Weaver") return player.hpMax >= fewestHealthToUnpick && player.hp >= player.hpMax;
    if (deal == "Gambler") return stats.luckMulti + gamblersEdge >= evenOdds;
    return true;  // regeneration for all, three guns, or no deal at all
}

/// Anywhere in its zone will do, and its middle may be out of reach.
std::vector<float> CostsOfMeetingStranger(std::span<const Vec2> footholds) {
    return CostsOfReaching(footholds, NPCEncounter::instance->currentNPC->Get<Collider>()->Bounds());
}

std::vector<float> CostsOfMeetingGate(std::span<const Vec2> footholds) {
    return CostsOfReaching(footholds, FinalBossFightTriggers::instance->Get<Collider>()->Bounds());
}
