/*
 * Decides whether a stranger turns up, places it, and carries out the pact it offers. `newList` is
 * the pool for the run: `ResetList` refills it from `originalNPCs`, and `TrySpawn` takes out each
 * one it places. The pacts write straight to the shared `Player` and `Stats`, and all but
 * `ArmedMaw` announce themselves with a toast. They don't remove the stranger; `DestroyCurrentNPC`
 * does that and lets the player move again.
 */
#include "interface/encounters/NPCEncounter.h"

#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/unlocks/AchievementHandler.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "interface/SaveKeys.h"
#include "items/pickups/GemHandler.h"
#include "player/Player.h"

namespace {

// A count of 7 still keeps them away; 8 is the first that lets one come.
constexpr int deathsBeforeStrangers = 7;  // they come only to those who have died more often

void Toast(std::string_view title, std::string_view text) {
    AchievementHandler::instance->CallAchievemetnCustom(nullptr, title, text);
}

// The Bloodtaker leaves a tenth of the player's health, and pays for what it took at a rate of its own.
constexpr float bloodLeft = 0.1f;
constexpr float lowestBloodPrice = 0.1f;
constexpr float highestBloodPrice = 2.5f;

// The Weaver keeps a third to two thirds of the maximum health, and turns it into damage.
constexpr float leastHealthKept = 0.33f;
constexpr float mostHealthKept = 0.66f;
constexpr float leastDamage = 0.1f;
constexpr float mostDamage = 0.55f;

// A `luckMulti` of 0.1 makes the chance about a half.
constexpr float gamblersEdge = 0.4f;  // added to luck for the chance of a win

/// One of the Gambler's wagers: what it does to the stats when it is won and when it is lost.
struct Wager {
    // Plain function pointers, so the lambdas in the table must capture nothing.
    void (*win)(Stats&);
    std::string_view winTitle, winText;
    void (*loss)(Stats&);
    std::string_view lossTitle, lossText;
};

// `Random::Pick` draws from the whole array, so a row added here comes into play with no other
// change. A loss need not mirror its win: in the third row the win gives life steal, while the
// loss also costs regeneration.
constexpr Wager wagers[] = {
    {[](Stats& s) {
         s.agilityMulti += 0.1f;
         s.bulletSpeedMulti += 0.2f;
     },
     "Fortune of the Ethereal", "You move like the wind.",
     [](Stats& s) {
         s.agilityMulti -= 0.1f;
         s.bulletSpeedMulti -= 0.2f;
     },
     "Misfortune of the Ethereal", "Inhuman slowness."},
    {[](Stats& s) {
         s.foundHearts += 1;
         s.luckMulti += 0.1f;
     },
     "Lady Luck Smiles on You", "Even better luck.",
     [](Stats& s) {
         s.foundHearts -= 1;
         s.luckMulti -= 0.1f;
     },
     "Lady Luck Hates You", "You'll have better luck next time."},
    {[](Stats& s) { s.lifeStealChance += 0.1f; }, "The bloodsucker is by your side", "More blood to drink.",
     [](Stats& s) {
         s.lifeStealChance -= 0.1f;
         s.regenFlat -= 0.2f;
     },
     "The bloodsucker is on your neck", "Your vitality slowly disappears."},
    {[](Stats& s) { s.dodgeChance += 0.1f; }, "The Power of Intangibility", "Dodge attacks like a ghost.",
     [](Stats& s) {
         s.armor -= 0.1f;
         s.dodgeChance -= 0.1f;
     },
     "Everything hurts you", "Everything hurts more."},
    {[](Stats& s) {
         s.firerateMultiplier += 0.1f;
         s.ammoBoost += 3;
     },
     "The fastest trigger", "Increases the speed of your shots.",
     [](Stats& s) { s.firerateMultiplier -= 0.1f; }, "The jammed trigger", "Gun Arthritis."},
};

}  // namespace

void NPCEncounter::Describe(Schema<NPCEncounter>& schema) {
    schema.Field("originalNPCs", &NPCEncounter::originalNPCs);
    schema.Field("appeareanceChance", &NPCEncounter::appeareanceChance);
}

void NPCEncounter::OnCreate() {
    instance = this;
    ResetList();
}

void NPCEncounter::ResetList() {
    // Copies pointers to the templates, so erasing from `newList` leaves `originalNPCs` whole.
    newList = originalNPCs;
}

SceneObject* NPCEncounter::TrySpawn() {
    const float roll = Random::Value();
    // Three things must allow it: enough deaths, a roll no higher than the chance, and someone
    // left to come. The empty test also guards the pick below, which needs at least one entry.
    if (Preferences::GetInt(SaveKeys::deathCounter) <= deathsBeforeStrangers || roll > appeareanceChance ||
        newList.empty())
        return nullptr;
    const auto chosen = newList.begin() + Random::Range(0, static_cast<int>(newList.size()));
    SceneObject& stranger = Instantiate(**chosen, Position());
    // Left until the copy is made, since erasing invalidates `chosen`.
    newList.erase(chosen);
    currentNPC = &stranger;
    return &stranger;
}

void NPCEncounter::DestroyCurrentNPC() {
    if (currentNPC) {
        SpawnEffect(Spawnables::instance->spawnEXP, currentNPC->Position());  // it goes as it came
        Destroy(*currentNPC);
    }
    // Done even when there is no stranger to remove, so that the player isn't left held in place.
    Player::instance->stopAllMovement = false;
    // Its zone goes with it, and would otherwise leave the player asked to talk to nobody.
    GameManager::instance->canTalk = false;
}

void NPCEncounter::Bloodtaker() {
    Player& player = *Player::instance;
    // Measured before `hp` is overwritten. With 80 of 100 health, 10 is left and 70 taken, which
    // pays from about 7 to 175 gems, a fraction rounded up.
    const float taken = player.hp - bloodLeft * player.hpMax;
    player.hp = bloodLeft * player.hpMax;
    const int gems = static_cast<int>(std::ceil(taken * Random::Range(lowestBloodPrice, highestBloodPrice)));
    for (int i = 0; i < gems; ++i)
        GemHandler::Spawn(*Spawnables::instance->gemS, player.Position(), Random::InsideUnitCircle())
            .CanPickUpDelayStarter();
    Toast("Bloodtaker's Pact", "Blood for money.");
}

void NPCEncounter::Weaver() {
    Player& player = *Player::instance;
    // A maximum of 100 becomes something from 33 to 66, in whole points.
    player.hpMax = std::floor(Random::Range(leastHealthKept, mostHealthKept) * player.hpMax);
    Stats::instance->damageMulti += Random::Range(leastDamage, mostDamage);
    Toast("Weaver's Pact", "Decreased your health but increased damage.");
}

void NPCEncounter::Infestor() {
    Stats& stats = *Stats::instance;
    stats.infestorGot += 1;
    stats.regenFlat += 1;
    Toast("Infestor's Pact", "Increased regeneration for you and your enemies.");
}

void NPCEncounter::Gambler() {
    Stats& stats = *Stats::instance;
    stats.gamblerGot += 1;
    const Wager& wager = Random::Pick(wagers);
    // Luck decides between win and loss, but has no say in which wager was picked.
    if (Random::Value() <= stats.luckMulti + gamblersEdge) {
        wager.win(stats);
        Toast(wager.winTitle, wager.winText);
    } else {
        wager.loss(stats);
        Toast(wager.lossTitle, wager.lossText);
    }
}

void NPCEncounter::ArmedMaw() {
    Stats::instance->arsenalMaw = 1;
}
