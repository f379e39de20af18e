/*
 * Runs a whole test game to check when strangers appear, what their pacts change and how a
 * conversation with them ends. Control mostly goes through NPCEncounter: TrySpawn draws from
 * newList and remembers the result in currentNPC, ResetList refills that list, and
 * DestroyCurrentNPC ends the meeting. Pacts are called directly and read back from the player, the
 * stats and the toast labels; the last test reaches them through real dialogue instead. Random
 * outcomes are repeated and held against ranges or a table, and appeareanceChance is set to 1
 * where a meeting must be certain.
 */
#include <set>

#include "core/GameManager.h"
#include "core/Stats.h"
#include "core/run/WaveHandler.h"
#include "core/unlocks/AchievementHandler.h"
#include "enemies/Enemy.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/SaveKeys.h"
#include "interface/encounters/NPCEncounter.h"
#include "interface/endings/DeathScreen.h"
#include "items/pickups/GemHandler.h"
#include "support/TestGame.h"

namespace {

// Two templates with nothing in them, enough for spawning tests that only look at identity, name,
// position and activity.
constexpr std::string_view strangers = R"(
templates:
  first_stranger: {}
  second_stranger: {}
)";

// The base class has to start the game first, because the references are bound to singletons that
// exist only once the scene is loaded.
class EncounterGame : public TestGame {
public:
    // The death count is stored as a preference before the game starts. The default of 8 is the
    // lowest count at which strangers come.
    explicit EncounterGame(int deaths = 8)
        : TestGame({.preferences = {{SaveKeys::deathCounter, deaths}}, .yaml = strangers}),
          encounter(*NPCEncounter::instance),
          player(*Player::instance),
          stats(*Stats::instance) {
        // Changing originalNPCs alone does not touch the list being drawn from, so ResetList must
        // follow to bring the two templates into newList.
        encounter.originalNPCs = {&Find<Template>("first_stranger"), &Find<Template>("second_stranger")};
        encounter.ResetList();
    }

    // The label keeps its last text until another toast replaces it, so a test that expects no
    // toast must blank it first.
    std::string Toast() const { return AchievementHandler::instance->aname->text; }
    std::string ToastText() const { return AchievementHandler::instance->adescr->text; }

    // Inactive gems are found too and add 0, so only those lying in the arena count.
    int ActiveGems() const {
        int count = 0;
        for (const GemHandler& gem : FindAll<GemHandler>()) count += gem.Object().IsActive();
        return count;
    }

    // These stay bound to the objects of the first scene. After a reload they dangle, and a test
    // must go through the instance pointers again.
    NPCEncounter& encounter;
    Player& player;
    Stats& stats;
};

TEST(Encounter, StrangersComeOnlyAfterTheEighthDeathAndOneInTen) {
    // The two counts sit on either side of the threshold: 7 deaths must never bring a stranger, 8
    // must.
    for (const int deaths : {7, 8}) {
        EncounterGame game(deaths);
        int met = 0;
        for (int roll = 0; roll < 2000; ++roll) {
            if (SceneObject* stranger = game.encounter.TrySpawn()) {
                EXPECT_EQ(game.encounter.currentNPC.Get(), stranger);
                EXPECT_EQ(stranger->Position(), game.encounter.Position());
                // The stranger is removed at once so that 2000 rolls do not fill the scene or
                // leave a meeting open.
                Destroy(*stranger);
                ++met;
            }
            // A meeting uses up its stranger. Without the refill the two templates would run out
            // and the count would stop at 2.
            game.encounter.ResetList();
        }
        // One in ten of 2000 rolls is 200, with a standard deviation of about 13, so 45 leaves
        // over three deviations for chance. After 7 deaths the tolerance is 0.
        EXPECT_NEAR(met, deaths == 7 ? 0 : 200, deaths == 7 ? 0 : 45);
    }
}

TEST(Encounter, EachStrangerComesOnceARunAndANewRunBringsThemAllBack) {
    EncounterGame game;
    game.encounter.appeareanceChance = 1;
    std::set<std::string> met;
    // A set drops duplicates, so meeting the same stranger twice would leave one name and fail the
    // comparison below.
    for (int i = 0; i < 2; ++i) met.insert(game.encounter.TrySpawn()->name);
    EXPECT_EQ(met, (std::set<std::string>{"first_stranger", "second_stranger"}));
    EXPECT_EQ(game.encounter.TrySpawn(), nullptr);  // and nobody is left to come

    // Set by hand so that the reset has something to clear; the list is likewise empty at this
    // point.
    WaveHandler::instance->spawnedNPC = true;
    game.stats.ResetStatsToDefault();
    EXPECT_EQ(game.encounter.newList.size(), 2u);
    EXPECT_FALSE(WaveHandler::instance->spawnedNPC);

    // A retry loads the scene again, with everyone who may come.
    game.EnterQuietArena();
    game.encounter.newList.clear();
    Player::instance->Die();
    ASSERT_TRUE(game.RunUntil([] { return DeathScreen::instance->folder->IsActive(); }, 15));
    game.RunSeconds(3);
    DeathScreen::instance->RestartRun();
    // The Ref turns empty when the old encounter is destroyed, which is how the test notices that
    // the new scene has replaced it.
    const Ref<NPCEncounter> before = &game.encounter;
    ASSERT_TRUE(game.RunUntil([&] { return !before; }, 5));
    EXPECT_EQ(NPCEncounter::instance->newList, NPCEncounter::instance->originalNPCs);
    // The new scene brings its own five strangers, not the two templates that the fixture put in.
    EXPECT_EQ(NPCEncounter::instance->newList.size(), 5u);
}

TEST(Encounter, SendingAStrangerAwayFreesThePlayer) {
    EncounterGame game;
    game.encounter.appeareanceChance = 1;
    const Ref<SceneObject> stranger = game.encounter.TrySpawn();
    // Stands for the state during a conversation, in which the player is held still.
    game.player.stopAllMovement = true;
    game.encounter.DestroyCurrentNPC();
    game.RunFrames();
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(game.player.stopAllMovement);
    // A second call has no stranger to remove and must simply return.
    game.encounter.DestroyCurrentNPC();  // with nobody there
}

// Waves count from 0, so wave 1 is the second. The stranger is placed at once but stays inactive
// for a moment, and no enemies come until some time after it has gone.
TEST(Encounter, AStrangerAppearsAtTheSecondWaveAndHoldsItUntilItLeaves) {
    EncounterGame game;
    game.encounter.appeareanceChance = 1;
    game.player.untouchable = true;
    WaveHandler& director = *WaveHandler::instance;
    director.triedToSpawnNPC = true;  // left from the level before: a new level rolls again
    game.EnterWave({.wave = 1});
    ASSERT_TRUE(game.RunUntil([&] { return bool(game.encounter.currentNPC); }, 15));
    const Ref<SceneObject> stranger = game.encounter.currentNPC;
    const Vec2 player = game.player.Position();
    EXPECT_FALSE(stranger->IsActive());
    // The stranger may be up to 2 units from a point half a unit above the player; the extra 0.01
    // absorbs rounding.
    EXPECT_LE(Distance(stranger->Position(), player + Vec2{0, 0.5f}), 2.01f);
    EXPECT_TRUE(director.spawnedNPC);
    // Together these two waits bracket the moment of appearance: still hidden after 1.2 seconds,
    // visible by 1.4.
    game.RunSeconds(1.2f);
    EXPECT_FALSE(stranger->IsActive());
    game.RunSeconds(0.2f);
    EXPECT_TRUE(stranger->IsActive());

    // Ten seconds is far longer than the pause after a departure, so an empty list here shows that
    // the stranger holds the wave and not a mere delay.
    game.RunSeconds(10);
    EXPECT_TRUE(director.enemies.empty());
    game.encounter.DestroyCurrentNPC();
    // The wave resumes no sooner than 2.9 seconds after the stranger leaves and must do so within
    // 3 seconds more.
    game.RunSeconds(2.9f);
    EXPECT_TRUE(director.enemies.empty());
    EXPECT_TRUE(game.RunUntil([&] { return !director.enemies.empty(); }, 3));

    // One a level: the next batches meet nobody, though one more stranger is left.
    game.RunSeconds(10);
    EXPECT_FALSE(game.encounter.currentNPC);
    EXPECT_EQ(game.encounter.newList.size(), 1u);
}

TEST(Encounter, NoStrangerComesInTheFirstWaveOrTheBossWave) {
    for (const int wave : {0, 2}) {
        SCOPED_TRACE(wave);
        EncounterGame game;
        // With a certain chance, a single roll in these waves would produce a stranger, so its
        // absence shows that no roll succeeds here.
        game.encounter.appeareanceChance = 1;
        game.player.untouchable = true;
        game.EnterWave({.wave = wave});
        ASSERT_TRUE(game.RunUntil([] { return !WaveHandler::instance->enemies.empty(); }, 15));
        game.RunSeconds(3);
        EXPECT_FALSE(game.encounter.currentNPC);
        // A full list also rules out a stranger that came and left before the check.
        EXPECT_EQ(game.encounter.newList.size(), 2u);
    }
}

// The pact sets health to a tenth of the maximum and pays gems for what it took. From 50 of 100 it
// leaves 10 and pays 4 to 100 gems; from 5 it raises health to 10 and pays nothing.
TEST(Encounter, TheBloodtakerLeavesATenthAndPaysForTheRest) {
    EncounterGame game;
    game.EnterQuietArena();
    const struct {
        float health;
        int fewest, most;
    } cases[] = {{50, 4, 100}, {5, 0, 0}};
    for (const auto& [health, fewest, most] : cases) {
        SCOPED_TRACE(health);
        for (int deal = 0; deal < 10; ++deal) {
            game.player.hpMax = 100;  // which the gems' experience may have raised
            game.player.hp = health;
            // Gems are counted before and after, so that only those of this deal are compared with
            // the range.
            const int before = game.ActiveGems();
            game.encounter.Bloodtaker();
            const int paid = game.ActiveGems() - before;
            EXPECT_EQ(game.player.hp, 10);
            EXPECT_GE(paid, fewest);
            EXPECT_LE(paid, most);
            for (const GemHandler& gem : FindAll<GemHandler>()) {
                // Fresh gems must not be collectable yet, or they could vanish into the player
                // standing among them.
                EXPECT_TRUE(!gem.Object().IsActive() || !gem.canPickUp);
            }
            EXPECT_EQ(game.Toast(), "Bloodtaker's Pact");
            EXPECT_EQ(game.ToastText(), "Blood for money.");
            game.RunSeconds(4.5f);  // until they are gone
        }
    }
}

// Out of 100 maximum health a whole number from 33 to 66 remains. Current health is left alone, so
// 80 stays 80 even above the new maximum.
TEST(Encounter, TheWeaverTakesWholeHealthForDamage) {
    EncounterGame game;
    for (int deal = 0; deal < 40; ++deal) {
        // Maximum health and damage are put back before each deal, since the pact would otherwise
        // build on its own last result and leave the ranges.
        game.player.hpMax = 100;
        game.player.hp = 80;
        game.stats.damageMulti = 1;
        game.encounter.Weaver();
        EXPECT_EQ(game.player.hpMax, std::floor(game.player.hpMax));
        EXPECT_GE(game.player.hpMax, 33);
        EXPECT_LE(game.player.hpMax, 66);
        EXPECT_EQ(game.player.hp, 80);
        EXPECT_GE(game.stats.damageMulti, 1.1f);
        EXPECT_LE(game.stats.damageMulti, 1.55f);
    }
    EXPECT_EQ(game.Toast(), "Weaver's Pact");
    EXPECT_EQ(game.ToastText(), "Decreased your health but increased damage.");
}

TEST(Encounter, TheInfestorFeedsBothSidesAndTheMawSlowsTheWave) {
    EncounterGame game;
    game.EnterQuietArena();
    const float regeneration = game.stats.regenFlat;
    game.encounter.Infestor();
    game.encounter.Infestor();
    EXPECT_EQ(game.stats.infestorGot, 2);
    // Two deals add 2, so this pact stacks by 1 each time, unlike the maw's below.
    EXPECT_FLOAT_EQ(game.stats.regenFlat, regeneration + 2);
    EXPECT_EQ(game.Toast(), "Infestor's Pact");
    EXPECT_EQ(game.ToastText(), "Increased regeneration for you and your enemies.");

    // Blanked because the Infestor's title would still be there and hide whether the maw shows a
    // toast.
    AchievementHandler::instance->aname->text = "";
    game.encounter.ArmedMaw();
    game.encounter.ArmedMaw();
    // A second deal changes nothing: the value stays at 1.
    EXPECT_EQ(game.stats.arsenalMaw, 1);
    EXPECT_EQ(game.Toast(), "");

    // Each kill of the wave fills its meter by 0.5 less while the maw waits to pay its guns.
    WaveHandler& director = *WaveHandler::instance;
    const Vec2 away = game.player.Position() + Vec2{3, 1};
    // The first pass runs with the maw waiting and expects 1.5; arsenalMaw is then cleared, so the
    // second kill counts the full 2.
    for (const float progress : {1.5f, 2.0f}) {
        director.waveTimer = 0;
        game.SpawnEnemy("weeper", away).Die(true);
        EXPECT_FLOAT_EQ(director.waveTimer, progress);
        game.stats.arsenalMaw = 0;
    }
}

TEST(Encounter, TheGamblersWagersWinAndLoseAsTheyShould) {
    // What a wager changes, in the order agility, bullet speed, hearts, luck, life steal, regeneration,
    // dodge, armour, fire rate, ammunition.
    using Changes = std::array<float, 10>;
    // The order must match the columns of the table below, as the two are compared by index.
    const auto read = [](const Stats& s) {
        return Changes{s.agilityMulti,       s.bulletSpeedMulti, s.foundHearts, s.luckMulti,
                       s.lifeStealChance,    s.regenFlat,        s.dodgeChance, s.armor,
                       s.firerateMultiplier, float(s.ammoBoost)};
    };
    // Values left out of a row are zero, so {0, 0, 1, 0.1f} means one heart and 0.1 luck more, and
    // also that the other eight stats must not move.
    const struct {
        bool won;
        std::string_view title, text;
        Changes changes;
    } wagers[] = {
        {true, "Fortune of the Ethereal", "You move like the wind.", {0.1f, 0.2f}},
        {false, "Misfortune of the Ethereal", "Inhuman slowness.", {-0.1f, -0.2f}},
        {true, "Lady Luck Smiles on You", "Even better luck.", {0, 0, 1, 0.1f}},
        {false, "Lady Luck Hates You", "You'll have better luck next time.", {0, 0, -1, -0.1f}},
        {true, "The bloodsucker is by your side", "More blood to drink.", {0, 0, 0, 0, 0.1f}},
        {false,
         "The bloodsucker is on your neck",
         "Your vitality slowly disappears.",
         {0, 0, 0, 0, -0.1f, -0.2f}},
        {true, "The Power of Intangibility", "Dodge attacks like a ghost.", {0, 0, 0, 0, 0, 0, 0.1f}},
        {false, "Everything hurts you", "Everything hurts more.", {0, 0, 0, 0, 0, 0, -0.1f, -0.1f}},
        {true,
         "The fastest trigger",
         "Increases the speed of your shots.",
         {0, 0, 0, 0, 0, 0, 0, 0, 0.1f, 3}},
        {false, "The jammed trigger", "Gun Arthritis.", {0, 0, 0, 0, 0, 0, 0, 0, -0.1f}},
    };

    EncounterGame game;
    std::set<std::string> seen;
    // Luck of 0.6 always wins; luck below -0.4 never does.
    for (const float luck : {0.6f, 1.5f, -0.5f}) {
        for (int deal = 0; deal < 80; ++deal) {
            // Luck is set before the reading, because some wagers change it: the next deal must
            // start from the intended odds, and the difference must be the wager's alone.
            game.stats.luckMulti = luck;
            const Changes before = read(game.stats);
            const int played = game.stats.gamblerGot;
            game.encounter.Gambler();
            EXPECT_EQ(game.stats.gamblerGot, played + 1);

            const auto wager =
                std::ranges::find(wagers, game.Toast(), [](const auto& row) { return row.title; });
            // Has to stop the test here, since an unknown title yields the end of the table, which
            // must not be dereferenced.
            ASSERT_NE(wager, std::end(wagers)) << game.Toast();
            SCOPED_TRACE(wager->title);
            EXPECT_EQ(wager->won, luck > 0);
            EXPECT_EQ(game.ToastText(), wager->text);
            const Changes after = read(game.stats);
            for (size_t i = 0; i < after.size(); ++i)
                EXPECT_NEAR(after[i] - before[i], wager->changes[i], 1e-4f) << i;
            seen.insert(game.Toast());
        }
    }
    // Each of the ten wagers must have turned up at least once; otherwise a row of the table would
    // have gone unchecked.
    EXPECT_EQ(seen.size(), std::size(wagers));
}

// Uses a plain TestGame so that the scene's own strangers and dialogues are played. Answer 0
// strikes the deal and answer 1 refuses it; both must remove the stranger and end the dialogue.
TEST(Encounter, EachStrangerOffersItsPactAndLeavesWhateverTheAnswer) {
    const struct {
        std::string_view name;
        std::function<bool(const Stats&, const Player&)> struck;
    } strangers[] = {
        {"bloodtaker", [](const Stats&, const Player& p) { return p.hp < 0.5f * p.hpMax; }},
        {"weaver", [](const Stats& s, const Player&) { return s.damageMulti > 1; }},
        {"infestor", [](const Stats& s, const Player&) { return s.infestorGot == 1; }},
        {"gambler", [](const Stats& s, const Player&) { return s.gamblerGot == 1; }},
        {"arsenal_maw", [](const Stats& s, const Player&) { return s.arsenalMaw == 1; }},
    };
    for (const auto& [name, struck] : strangers) {
        for (const int answer : {0, 1}) {
            SCOPED_TRACE(fmt::format("{}, answer {}", name, answer));
            TestGame game({.preferences = {{SaveKeys::deathCounter, 8}}});
            game.EnterQuietArena();
            NPCEncounter& encounter = *NPCEncounter::instance;
            DialogueSystem& system = *DialogueSystem::instance;
            ASSERT_THAT(encounter.originalNPCs, testing::Contains(&game.Find<Template>(name)));
            // With a single entry in the list, TrySpawn can pick no one but the stranger under
            // test.
            encounter.newList = {&game.Find<Template>(name)};
            encounter.appeareanceChance = 1;
            const Ref<SceneObject> stranger = encounter.TrySpawn();
            // Brought close to the player, since talking is possible only near the stranger; the
            // frames after it let canTalk be updated.
            stranger->SetPosition(Player::instance->Position() + Vec2{1, 1});
            game.RunFrames(2);
            ASSERT_TRUE(GameManager::instance->canTalk);

            game.Tap(Key::E);
            ASSERT_TRUE(game.RunUntil(
                [&] {
                    // Space turns the pages only until the question appears, so that the key
                    // cannot answer it by accident.
                    if (!system.isWaitingAnswer) game.Tap(Key::Space);
                    return system.isWaitingAnswer;
                },
                30));
            game.RunSeconds(0.7f);
            system.ChoseAnswer(answer);
            ASSERT_TRUE(game.RunUntil(
                [&] {
                    game.Tap(Key::Space);
                    return !system.isDialoguePlaying;
                },
                20));
            game.RunFrames(2);
            EXPECT_FALSE(stranger);
            EXPECT_FALSE(GameManager::instance->dialogueStarted);
            EXPECT_FALSE(GameManager::instance->canTalk);
            // The condition must hold after accepting and fail after refusing, so a refused pact
            // that still took effect is caught.
            EXPECT_EQ(struck(*Stats::instance, *Player::instance), answer == 0);
        }
    }
}

}  // namespace
