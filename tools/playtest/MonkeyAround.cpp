/*
 * Puts a fresh game into one screen after another, lets the monkey act on it for an equal share of
 * the time, then checks that the bot can still make headway. The table pairs a name with a
 * function that drives a new Playthrough to its screen, through Pilot's routes, by setting
 * singletons and preferences directly, or both. The same Playthrough then passes to the monkey and
 * after it to its own bot. A start that the bot cannot go on from adds its name to the result,
 * while an exception on the way there is not caught here and ends the whole round.
 */
#include "core/GameManager.h"
#include "core/Stats.h"
#include "core/run/LevelSO.h"
#include "core/run/WaveHandler.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/Dialogues/DialogueTrigger.h"
#include "interface/SaveKeys.h"
#include "interface/encounters/NPCEncounter.h"
#include "interface/endings/DeathScreen.h"
#include "interface/endings/VicotryScreenHandler.h"
#include "interface/pause/PauseHandler.h"
#include "interface/progression/PileHandler.h"
#include "items/drops/DropItemPickup.h"
#include "items/shop/ItemSelection.h"
#include "items/upgrades/MutationHandler.h"
#include "player/Player.h"
#include "playtest/Playthrough.h"
#include "playtest/bot/Monkey.h"

namespace {

/// A screen, and the way to it from a game that has just opened.
struct Start {
    std::string_view name;
    void (*reach)(Playthrough& game);
    // A row may leave this out. The title's row has to name AtTitle, or the bot would have played
    // through the title before reach was called.
    Playthrough::Opening opening = Playthrough::Opening::PastTitle;
};

// The quiet arena keeps the waves away while the death plays out. The loop sets no limit of its
// own, so what precedes it has to bring the screen up.
void ReachEndScreen(Playthrough& game) {
    game.EnterQuietArena();
    Player::instance->Die();
    while (!DeathScreen::instance->folder->IsActive()) game.RunFrame();
}

void ReachEnding(Playthrough& game) {
    game.EnterQuietArena();
    VicotryScreenHandler::instance->StartAnimation(VicotryScreenHandler::Ending::King);
}

void ReachShop(Playthrough& game) {
    game.EnterWave();
    Stats::instance->gems = 300;
    Player::instance->pickedUpBullets = 3;
    // A single kill is credited with the level's whole waveTime. The gems and bullets are set
    // before it, so that they are in place by the time the shop opens.
    WaveHandler::instance->ApplyKill(WaveHandler::instance->Level().waveTime);
    while (!ItemSelection::instance->shopOpened) game.RunFrame();
}

void ReachFoundItem(Playthrough& game) {
    game.EnterWave();
    DropItemPickup::instance->itemFound = 3;
    WaveHandler::instance->ApplyKill(WaveHandler::instance->Level().waveTime);
    while (!DropItemPickup::instance->opened) game.RunFrame();
}

void ReachBulletShop(Playthrough& game) {
    game.EnterWave();
    ItemSelection& shop = *ItemSelection::instance;
    // The same first item of rarePull is applied four times, so that list must not be empty.
    for (int copy = 0; copy < 4; ++copy) shop.ApplyBulletEffects(*shop.rarePull.front());
    Player::instance->pickedUpBullets = 20;
    shop.OpenBulletShop();
}

void ReachMutations(Playthrough& game) {
    game.EnterWave();
    MutationHandler::instance->OpenMutationMenu();
}

/// The Doctor asks for the plague's blood, and waits for an answer.
void ReachDialogue(Playthrough& game) {
    game.Wake();
    Preferences::SetInt("doctor_met", 1);
    Preferences::SetInt(SaveKeys::deathCounter, 2);
    for (DialogueTrigger& speaker : FindAll<DialogueTrigger>()) {
        // The scene may hold other speakers, and theirs would be the wrong conversation.
        if (speaker.Object().name != "doctor_body") continue;
        GameManager::instance->dialogueStarted = true;
        speaker.TriggerDialogue(0);
    }
    while (!DialogueSystem::IsPlaying()) game.RunFrame();
}

/// A stranger has come at the second wave, and the wave waits for it to go.
void ReachStranger(Playthrough& game) {
    Preferences::SetInt(SaveKeys::deathCounter, 8);
    // This and the death count are set before the wave is entered, so that they already hold when
    // it begins. Waves count from 0, so .wave = 1 is the second.
    NPCEncounter::instance->appeareanceChance = 1;
    game.EnterWave({.wave = 1});
    // A reference to the handle itself, so the loop sees a stranger that is assigned later. A copy
    // taken now could stay empty for ever.
    const Ref<SceneObject>& stranger = NPCEncounter::instance->currentNPC;
    while (!stranger || !stranger->IsActive()) game.RunFrame();
}

/// A first run, whose guide is asking whether it is wanted.
void ReachTutorial(Playthrough& game) {
    game.EnterFirstRun();
    while (!DialogueSystem::IsPlaying()) game.RunFrame();
}

void ReachPause(Playthrough& game) {
    game.EnterWave();
    PauseHandler::instance->StartCallPause();
}

void ReachPile(Playthrough& game) {
    game.Wake();
    Preferences::SetInt(SaveKeys::corpses, 400);
    PileHandler::instance->OpenFolder();
}

/// The options over the hub, where a rebinding could wait for a press that never comes.
void ReachOptions(Playthrough& game) {
    game.Wake();
    for (SceneObject* root : SceneRoots())
        if (root->name == "options_menu") root->SetActive(true);
}

// The names serve as picture folders and as the labels of stalls, so they should stay distinct.
// "title" and "opening" both do nothing on arrival and differ in where the Playthrough's
// constructor stops.
constexpr Start starts[] = {
    {"title", [](Playthrough&) {}, Playthrough::Opening::AtTitle},
    {"opening", [](Playthrough&) {}},
    {"coffin", [](Playthrough& game) { game.AwaitWakeMenu(); }},
    {"hub", [](Playthrough& game) { game.Wake(); }},
    {"dialogue", ReachDialogue},
    {"pile", ReachPile},
    {"options", ReachOptions},
    {"wave", [](Playthrough& game) { game.EnterWave(); }},
    {"tutorial", ReachTutorial},
    {"pause", ReachPause},
    {"stranger", ReachStranger},
    {"found item", ReachFoundItem},
    {"shop", ReachShop},
    {"bullet shop", ReachBulletShop},
    {"mutations", ReachMutations},
    {"boss", [](Playthrough& game) { game.EnterWave({.wave = WaveHandler::bossWave}); }},
    {"end screen", ReachEndScreen},
    {"ending", ReachEnding},
};

}  // namespace

std::vector<std::string> MonkeyAround(const Content& content, const PlayOptions& options, float minutes) {
    // With the 18 starts above, 9 minutes come to 540 / 18 = 30 seconds each.
    const float secondsEach = minutes * 60 / std::size(starts);
    std::vector<std::string> stalls;
    Monkey monkey(options.device, ~options.seed);
    for (const Start& start : starts) {
        PlayOptions own = options;
        // Each start gets a folder of its own. An empty path must stay empty, since adding a name
        // to it would turn the pictures on.
        if (!own.shots.empty()) own.shots /= start.name;
        Playthrough game(content, own, start.opening);
        start.reach(game);
        // The clock is the game's, counted in frames, and starts after reach has returned, so a
        // long way to a screen takes nothing from the monkey's share.
        for (const float end = game.Seconds() + secondsEach; game.Seconds() < end; game.RunFrame())
            monkey.Act();
        Monkey::Stop();
        // The monkey may have left the game on the title, so the bot goes through that first. If
        // it cannot, PlayOn is not tried. In the game scene already, PassTitle costs a single
        // frame.
        if (!game.PassTitle() || !game.PlayOn()) stalls.emplace_back(start.name);
    }
    return stalls;
}
