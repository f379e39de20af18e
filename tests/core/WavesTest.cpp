/*
 * Plays the wave director in a real game whose level the tests rewrite, and checks what batches,
 * waves and level changes bring. WaveGame points the director's levels at one LevelSO, which a
 * test edits before it enters an arena. Tests of a single batch use a quiet arena and run
 * EnemyBatch themselves, while tests of whole waves wait for enemies, kill them and poll for the
 * outcome. The opening of the mutation menu is the usual sign that a boss wave has ended.
 */
#include <set>

#include "core/GameLayers.h"
#include "core/GameManager.h"
#include "core/Stats.h"
#include "core/presentation/Fader.h"
#include "core/presentation/SimpleGlobalColor.h"
#include "core/route/MapHandler.h"
#include "core/run/DifficultyHandler.h"
#include "core/run/EnemyBatch.h"
#include "core/run/EnemySpawner.h"
#include "core/run/LevelSO.h"
#include "core/run/SpawnPointBehaviour.h"
#include "core/run/StageSO.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "interface/Dialogues/DialogueActions.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/Dialogues/DialogueTrigger.h"
#include "interface/SaveKeys.h"
#include "interface/encounters/NPCEncounter.h"
#include "interface/endings/DeathScreen.h"
#include "interface/endings/VicotryScreenHandler.h"
#include "items/shop/ItemSelection.h"
#include "items/upgrades/MutationHandler.h"
#include "support/TestGame.h"
#include "weapons/gun/Weapon.h"

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int bossWave = WaveHandler::bossWave;

// Enemies that stay where they are put, told apart by name.
constexpr std::string_view dummies = R"(
records:
  before: {type: EnemySO, hp: 5, regen: 0, canMove: false, showBossBar: true, secondPhaseReference: after}
  after: {type: EnemySO, hp: 5, regen: 0, canMove: false, showBossBar: true}
  twin: {extends: before, secondPhase: OtherBossDied}
  last_words: {extends: before, talkingObject: speaker}
  spoken: {type: EnemySO, hp: 5, regen: 0, canMove: false, showBossBar: true, talkingObject: speaker}
templates:
  twin: {extends: flying_enemy, Enemy: {reference: twin}, BossTriggers: {checkOtherBoss: true}}
  unturned: {extends: flying_enemy, Enemy: {reference: before}}
  last_words: {extends: flying_enemy, Enemy: {reference: last_words}}
  spoken: {extends: flying_enemy, Enemy: {reference: spoken}}
  speaker: {DialogueTrigger: {}}
  entrance: {TrueFinalBossSpawner: {animator: shadow}, children: {shadow: {active: false}}}
  plain: {extends: plague_capsule}
  small: {extends: plague_capsule}
  medium: {extends: plague_capsule}
  ultra: {extends: plague_capsule}
  extra: {extends: plague_capsule}
  spawner: {EnemySpawner: {possibleEnemies: [plain], toSpawnEnemies: 2, maxEnemies: 2, timeBetweenSpawn: 1}}
  group: {Wave: {}, children: {leader: {}, straggler: {}}}
)";

/// The real game with a level that the test may change, and a player who only watches.
class WaveGame : public TestGame {
public:
    // The comma expression writes the dummies into the setup before the base class receives it, so
    // any yaml that a test passes in is replaced.
    explicit WaveGame(GameSetup setup = {})
        : TestGame((setup.yaml = dummies, setup)), director(*WaveHandler::instance) {
        level.possibleStages = director.Level().possibleStages;
        level.bosses = List("lamento");
        level.enemiesFirstWave = level.enemiesSecondWave = List("plain");
        level.capsuleChance = -1;
        // The upper bound is left out of the roll: {2, 3} gives two, and {2, 5} gives two, three
        // or four.
        SetSizes({2, 3});
        // Fills the slots from 0 up to and including kingsLevel with the same pointer, so later
        // edits of `level` count at whichever level a test enters.
        director.levels.assign(WaveHandler::kingsLevel + 1, &level);
        Weapon::instance->canShoot = false;
        Player::instance->untouchable = true;
    }

    std::vector<const Template*> List(std::string_view name) const { return {&Find<Template>(name)}; }

    void SetSizes(Vec2 sizes) {
        level.rangeSmallEnemies = level.rangeMediumEnemies = level.rangeUltraEnemies = sizes;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        names.reserve(director.enemies.size());
        for (const Ref<Enemy>& enemy : director.enemies) names.push_back(enemy->Object().name);
        return names;
    }

    /// In a quiet arena: plays one batch, clears it away and gives the names of what came.
    std::vector<std::string> RunBatch(int alreadyAlive = 0) {
        // Only the count is faked, with no enemies behind it, which lets a test use up the wave's
        // room cheaply. The default of 0 overwrites whatever an earlier batch left.
        director.currentEnemies = alreadyAlive;
        EnemyBatch batch(director);
        const SequenceHandle running = director.Start(batch.Run());
        // Long frames, since only the outcome matters.
        while (running.IsRunning()) engine.RunFrame(0.1f, Engine::Draw::No);
        std::vector<std::string> names = Names();
        // Walks a copy, because an enemy leaves director.enemies when it is deactivated and that
        // would upset a loop over the original. The names are taken beforehand for the same
        // reason.
        for (const Ref<Enemy>& enemy : std::vector(director.enemies)) enemy->Object().SetActive(false);
        return names;
    }

    void AwaitEnemies(size_t count) {
        ASSERT_TRUE(RunUntil([&] { return director.enemies.size() >= count; }, 20));
    }

    /// Like `RunUntil`, for a player who walks straight out of any shop.
    [[nodiscard]] bool RunPastShopsUntil(const std::function<bool()>& condition, float seconds = 10) {
        // On every poll the shop is closed before the condition is asked, so the wave can go on
        // and the condition sees the state after the player has left.
        const auto leaveShop = [&] {
            if (ItemSelection::instance->shopOpened) ItemSelection::instance->CloseShop(false);
            return condition();
        };
        return RunUntil(leaveShop, seconds);
    }

    // Copies the list first, since deaths take enemies out of it. No frame runs between the
    // deaths, so a boss and its companion fall together.
    void KillAll() {
        for (const Ref<Enemy>& enemy : std::vector(director.enemies)) enemy->Die(false);
    }

    WaveHandler& director;
    LevelSO level;
};

TEST(EnemyBatch, RollsItsKindAndSizeAndMixesInUnlockedEnemies) {
    WaveGame game({.preferences = {{"met", 1}}});
    game.level.smallEnemies = game.List("small");
    game.level.mediumEnemies = game.List("medium");
    game.level.ultraEnemies = game.List("ultra");
    game.level.rangeSmallEnemies = {2, 5};
    game.level.rangeMediumEnemies = game.level.rangeUltraEnemies = {1, 2};
    game.level.prefCheck = "met";  // with nothing to add yet
    game.level.spawnTimer = 0;
    game.EnterQuietArena();

    std::map<std::string, std::set<size_t>> sizes;
    for (int i = 0; i < 60; ++i) {
        const auto names = game.RunBatch();
        ASSERT_FALSE(names.empty());
        EXPECT_THAT(names, Each(names.front()));
        sizes[names.front()].insert(names.size());
    }
    EXPECT_EQ(sizes,
              (decltype(sizes){{"small", {2, 3, 4}}, {"medium", {1}}, {"ultra", {1}}, {"plain", {1}}}));

    game.level.addEnemiesOnPrefCheck = game.List("extra");
    // With `met` at 0 the extras must stay away altogether. At 1 some must come, yet fewer than 12
    // in 15 batches, so that they join the other enemies and do not replace them.
    for (const int met : {0, 1}) {
        Preferences::SetInt("met", met);
        long extras = 0;
        for (int i = 0; i < 15; ++i) extras += std::ranges::count(game.RunBatch(), "extra");
        EXPECT_EQ(extras > 0, met == 1);
        EXPECT_LT(extras, 12);
    }
}

TEST(EnemyBatch, StaysWithinTheWavesRoomAndItsOwnLimit) {
    struct Case {
        float rolled;
        int alive, cap;
        size_t placed;
    };
    WaveGame game;
    game.level.enemiesPerSpawn = 2;  // a mixed batch is of one, so try a few
    game.EnterQuietArena();
    // The room is the cap minus those alive, so 8 - 6 cuts a roll of 4 to 2, and 8 - 8 leaves
    // nothing. With 20 places free a roll of 12 still stops at 10, the limit of one batch.
    for (const Case& test : {Case{4, 6, 8, 2}, Case{4, 8, 8, 0}, Case{12, 0, 20, 10}}) {
        game.SetSizes({test.rolled, test.rolled + 1});
        game.director.maxEnemiesPerWave = test.cap;
        size_t most = 0;
        for (int i = 0; i < 3; ++i) most = std::max(most, game.RunBatch(test.alive).size());
        EXPECT_EQ(most, test.placed) << test.rolled << " rolled with " << test.alive << " alive";
    }
    EXPECT_THAT(game.log.warnings, Contains(HasSubstr("Impossibile")));
}

// A companion put inside a ceiling stood behind ground from every shot, and its wave could never end.
TEST(EnemyBatch, PutsTheBossesCompanionBesideItButNeverInsideTheGround) {
    WaveGame game;
    game.level.secondBoss = &game.Find<Template>("extra");
    game.level.spawnTimer = 0;
    game.EnterQuietArena();
    // Spawn points low over the floor, where the disc around the boss reaches into it.
    const Vec2 low = Player::instance->Position() + Vec2{0, 1.5f};
    game.director.Object().ForEachInChildren<SpawnPointBehaviour>(
        [&](const SpawnPointBehaviour& point) { point.Object().SetPosition(low); });
    game.director.currentWave = bossWave;
    // Clearing spawnedBoss and the count lets the next batch bring the pair again. RunBatch would
    // not do here, as it puts the enemies away before their positions could be read.
    for (int i = 0; i < 30; ++i) {
        game.director.spawnedBoss = false;
        game.director.currentEnemies = 0;
        EnemyBatch batch(game.director);
        const SequenceHandle running = game.director.Start(batch.Run());
        while (running.IsRunning()) game.engine.RunFrame(0.1f, Engine::Draw::No);
        ASSERT_THAT(game.Names(), ElementsAre("lamento", "extra"));
        const Vec2 companion = game.director.enemies.back()->Position();
        EXPECT_FALSE(Physics::OverlapCircle(companion, 0.4f, Layers::ground))
            << companion.x << ", " << companion.y;
        for (const Ref<Enemy>& enemy : std::vector(game.director.enemies)) enemy->Object().SetActive(false);
    }
}

TEST(EnemyBatch, SpendsCapsulesInTheFirstWaveOnly) {
    WaveGame game;
    game.level.capsuleChance = 1;
    // Even at a chance of 1, wave 1 brings no capsule. In wave 0 the first batch brings one and
    // the batch after it none.
    game.EnterQuietArena({.wave = 1});
    EXPECT_THAT(game.RunBatch(), Each("plain"));
    game.director.currentWave = 0;
    EXPECT_EQ(std::ranges::count(game.RunBatch(), "plague_capsule"), 1);
    EXPECT_THAT(game.RunBatch(), Each("plain"));

    // A batch of a kind with a list of its own draws from that list instead, and the capsule drawn is lost.
    game.level.smallEnemies = game.level.mediumEnemies = game.level.ultraEnemies = game.List("small");
    int lost = 0;
    for (int i = 0; i < 20; ++i) {
        // Makes a capsule due for every batch. Each must use it up, back to 0, whether or not the
        // capsule appears among its enemies.
        game.director.spawnedCapsule = 1;
        lost += std::ranges::count(game.RunBatch(), "plague_capsule") == 0;
        EXPECT_EQ(game.director.spawnedCapsule, 0);
    }
    EXPECT_GT(lost, 10);  // only a mixed batch keeps it
}

TEST(WaveHandler, EndsAWaveOneBatchAfterItsQuotaAndPaysThePermanentUpgrades) {
    WaveGame game({.preferences = {{SaveKeys::waveOfRenewal, 1}, {SaveKeys::restock, 1}}});
    Player& player = *Player::instance;
    game.level.waveTime = 2;
    game.SetSizes({1, 2});
    game.EnterWave();
    game.AwaitEnemies(1);
    game.KillAll();

    // Counting begins after the first kill. The test kills nothing more, so a `most` of 1 means
    // that one further batch came before the wave ended.
    size_t most = 0;
    float hp = 0;
    // Holds hp at 10 and energy at 1 on each poll until the wave number changes. The number is
    // checked first, so what is paid out at the wave's end is not overwritten before the
    // expectations read it.
    const auto hasEnded = [&] {
        most = std::max(most, game.director.enemies.size());
        if (game.director.currentWave == 1) return true;
        hp = player.hp = 10;
        player.energy = 1;
        return false;
    };
    ASSERT_TRUE(game.RunPastShopsUntil(hasEnded));
    EXPECT_EQ(most, 1u);
    EXPECT_EQ(FindFirst<Enemy>(), nullptr);
    EXPECT_EQ(game.director.waveTimer, 0);
    EXPECT_EQ(DifficultyHandler::instance->currentDifficulty, 1);
    // The upgrades pay a fifth of the maximum hp and a third of the maximum energy, on top of the
    // values last held.
    EXPECT_NEAR(player.hp, hp + player.hpMax / 5, 0.1f);
    EXPECT_EQ(player.energy, 1 + player.energyMax / 3);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::runs), 1);
}

TEST(WaveHandler, PutsAStrangerWithinReachOfAPlayerAtTheTopOfTheArena) {
    WaveGame game({.preferences = {{SaveKeys::deathCounter, 8}}});
    NPCEncounter& encounter = *NPCEncounter::instance;
    encounter.appeareanceChance = 1;
    game.EnterWave({.wave = 1});
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Repeated on each poll, so the player is still up there when the stranger's place is
            // chosen.
            Player::instance->PlaceAt({-10, 5});
            return bool(encounter.currentNPC);
        },
        15));
    const Vec2 place = encounter.currentNPC->Position();
    const NavigationGrid* grid = NavigationGrid::At(place);
    ASSERT_NE(grid, nullptr) << place.x << ", " << place.y;
    EXPECT_TRUE(grid->Cells().IsFree(grid->Cells().CellAt(place))) << place.x << ", " << place.y;
}

TEST(WaveHandler, WaitsForTheBossAndItsCompanionAndThenOpensTheNextLevel) {
    WaveGame game;
    game.level.secondBoss = &game.Find<Template>("extra");
    // Leaves levels 0 and 1, so level 1 is the last and the one after it is 0 again.
    game.director.levels.resize(2);
    game.EnterWave({.level = 1, .wave = bossWave});
    // Stops the enemy level from growing with time, so the 3 expected further down comes from the
    // change of level.
    DifficultyHandler::instance->canIncreaseLevel = false;
    // This Ref does not keep the map alive. It reads false once the map is destroyed, which the
    // end of the test relies on.
    const Ref<SceneObject> oldMap = game.director.thisStage;
    game.AwaitEnemies(2);
    ASSERT_THAT(game.Names(), ElementsAre("lamento", "extra"));

    game.director.enemies.front()->Die(false);
    game.RunSeconds(12);
    EXPECT_THAT(game.Names(), ElementsAre("extra"));
    EXPECT_FALSE(Player::instance->stopAllMovement);

    game.KillAll();
    ASSERT_TRUE(game.RunUntil([] { return MutationHandler::instance->choosing; }, 15));
    game.RunSeconds(2);
    // While the menu is open the screen stays fully covered and the wave number unchanged. Closing
    // the menu is what lets the next level begin.
    EXPECT_EQ(Fader::instance->Cover(), 1);
    EXPECT_EQ(game.director.currentWave, bossWave);
    MutationHandler::instance->CloseMutationMenu();
    ASSERT_TRUE(game.RunUntil([&] { return game.director.currentWave == 0; }));
    EXPECT_EQ(game.director.currentLevel, 0);
    EXPECT_EQ(DifficultyHandler::instance->currentEnemyLevel, 3);
    EXPECT_FALSE(Player::instance->graphic->IsActive());
    // Emptied so that the name found later must have been written anew by the level's opening.
    Fader::instance->levelName->text.clear();

    game.AwaitEnemies(1);
    EXPECT_FALSE(oldMap);
    EXPECT_EQ(Fader::instance->Cover(), 0);
    EXPECT_EQ(Fader::instance->levelName->text, game.director.currentStage->stageName);
    EXPECT_TRUE(Player::instance->isGrounded && Player::instance->graphic->IsActive());
}

// A boss whose record still has a second phase to come adds nothing to the meter when it dies.
TEST(WaveHandler, EndsTheBossWaveHoweverItsBossesDie) {
    struct Case {
        const char* boss;
        const char* companion;
    };
    // The fights cover two bosses that still have a second record, one such boss alone, and one
    // beside a boss of another kind. Each must lead to the mutation menu within 20 seconds of the
    // kill.
    for (const Case& fight : {Case{"twin", "twin"}, Case{"unturned", nullptr}, Case{"twin", "lamento"}}) {
        WaveGame game;
        game.level.bosses = game.List(fight.boss);
        if (fight.companion) game.level.secondBoss = &game.Find<Template>(fight.companion);
        game.director.levels.resize(2);
        game.EnterWave({.level = 1, .wave = bossWave});
        game.AwaitEnemies(fight.companion ? 2 : 1);
        game.KillAll();  // in one frame
        EXPECT_TRUE(game.RunUntil([] { return MutationHandler::instance->choosing; }, 20)) << fight.boss;
    }
}

// A boss that fills the meter as it dies is followed by one more batch, as an ordinary wave's last kill is.
TEST(WaveHandler, PlaysOneMoreBatchAfterTheBossFillsTheMeter) {
    // Long enough to tell one more batch from none. Without that batch the menu would open within
    // the first 32 seconds after the kill; with it, the pause comes once more and the menu opens
    // in the 32 seconds that follow.
    constexpr float batchPause = 20;
    WaveGame game;
    game.level.spawnTimer = batchPause;
    game.director.levels.resize(2);
    game.EnterWave({.level = 1, .wave = bossWave});
    game.AwaitEnemies(1);
    game.KillAll();
    // The boss alone fills the meter, within the call that kills it and before another frame runs.
    ASSERT_GE(game.director.waveTimer, game.level.waveTime);
    game.RunSeconds(batchPause + 12);
    EXPECT_FALSE(MutationHandler::instance->choosing) << "the batch after the boss's death was left out";
    EXPECT_TRUE(game.RunUntil([] { return MutationHandler::instance->choosing; }, batchPause + 12));
}

// Whether the boss filled the meter as it died (`spoken`) or not.
TEST(WaveHandler, HoldsTheBossWaveForTheLastWordsAndTheBossTheyBringOn) {
    // `last_words` still has a second record and so adds nothing to the meter, while `spoken` has
    // none and fills it. Both leave a speaker behind, which must hold the wave open in either
    // case.
    for (const char* boss : {"last_words", "spoken"}) {
        WaveGame game;
        game.level.bosses = game.List(boss);
        game.director.levels.resize(2);
        const SceneObject& entrance = game.Spawn("entrance");
        game.EnterWave({.level = 1, .wave = bossWave});
        game.AwaitEnemies(1);
        game.KillAll();
        auto* speaker = FindFirst<DialogueTrigger>();
        ASSERT_NE(speaker, nullptr);
        game.RunSeconds(15);
        EXPECT_FALSE(MutationHandler::instance->choosing) << boss;

        // Plays the dialogue by hand: the flag and the trigger are set as if the speaker were
        // talking, then the action is run and the flag cleared.
        GameManager::instance->dialogueStarted = true;
        DialogueSystem::instance->currentTrigger = speaker;
        ASSERT_TRUE(RunDialogueAction("SpawnPlague"));
        game.RunSeconds(1);
        GameManager::instance->dialogueStarted = false;
        EXPECT_TRUE(entrance.Find("shadow")->IsActive());
        // No enemy is alive between the last words and the new boss, so the entrance itself has to
        // hold the wave.
        game.RunSeconds(10);
        EXPECT_FALSE(MutationHandler::instance->choosing)
            << boss << ": the entrance has yet to bring its boss";

        game.SpawnEnemy("unturned", Player::instance->Position() + Vec2{3, 1});
        game.RunSeconds(5);
        EXPECT_FALSE(MutationHandler::instance->choosing) << boss;
        game.KillAll();
        EXPECT_TRUE(game.RunUntil([] { return MutationHandler::instance->choosing; }, 20)) << boss;
    }
}

TEST(WaveHandler, SendsLargerBatchesOnAGemRouteAndHalfAsManyOnAnEnemiesRoute) {
    WaveGame game;
    game.level.maxEnemies = 9;
    game.level.enemiesPerSpawn = 2;
    game.SetSizes({1, 2});
    MapHandler::instance->currentType = MapHandler::MapType::enemies;
    game.EnterWave();
    game.AwaitEnemies(1);
    EXPECT_EQ(game.director.maxEnemiesPerWave, 4);

    // Stops the wave's own spawning, which could otherwise add enemies to the batches counted
    // below.
    game.director.StopAllSequences();
    game.KillAll();
    // On an enemies route the batch halves this limit itself: 9 / 2 is 4 in whole numbers, so
    // three alive leave room for one and four for none. On a gem route four alive still leave
    // room, and a roll of one grows to two.
    game.director.maxEnemiesPerWave = 9;
    EXPECT_EQ(game.RunBatch(3).size(), 1);
    EXPECT_EQ(game.RunBatch(4).size(), 0);
    MapHandler::instance->currentType = MapHandler::MapType::gem;
    EXPECT_EQ(game.RunBatch(4).size(), 2);
}

TEST(WaveHandler, HoldsTheLastBossAtTheGateAndEndsTheRunWithItsDeath) {
    WaveGame game;
    // The level's list names another enemy, so finding lamento later proves that finalBoss was
    // used in its place.
    game.level.bosses = game.List("plain");
    game.director.finalBoss = &game.Find<Template>("lamento");
    game.director.stopFromSpawningBoss = true;
    game.EnterWave({.level = WaveHandler::kingsLevel, .wave = bossWave});
    game.RunSeconds(14);
    EXPECT_TRUE(game.director.enemies.empty());

    game.director.stopFromSpawningBoss = false;
    game.director.useFinalBoss = true;
    game.AwaitEnemies(1);
    ASSERT_THAT(game.Names(), ElementsAre("lamento"));
    Destroy(SimpleGlobalColor::Instance->Object());  // the ending goes on without a fog to clear
    game.KillAll();
    Stats::instance->kills = 100;
    ASSERT_TRUE(game.RunUntil([] { return VicotryScreenHandler::instance->talking; }, 25));
    EXPECT_THAT(Preferences::GetInt(SaveKeys::corpses), testing::AllOf(testing::Ge(80), testing::Le(100)));
    EXPECT_EQ(Preferences::GetInt(SaveKeys::kingDeaths), 1);
    EXPECT_EQ(game.director.currentLevel, WaveHandler::kingsLevel);
}

TEST(WaveHandler, StandsStillForADeadPlayerAndForADialogue) {
    for (const bool isDead : {true, false}) {
        WaveGame game;
        game.EnterWave();
        // Refers to the live flag, so writing `hold` switches the game's own state. Enemies must
        // come after the release, which shows that the wave was held and not lost.
        bool& hold = isDead ? Player::instance->isDead : GameManager::instance->dialogueStarted;
        hold = true;
        game.RunSeconds(8);
        EXPECT_TRUE(game.director.enemies.empty());
        hold = false;
        game.AwaitEnemies(1);
    }
}

TEST(WaveHandler, OffersNoMutationToAPlayerWhoDiesOnTheWayOut) {
    WaveGame game;
    game.EnterWave({.wave = bossWave});
    game.AwaitEnemies(1);
    game.KillAll();
    Player& player = *Player::instance;
    // The player's graphic is hidden on the way out, before the menu opens. The death has to fall
    // into that gap.
    ASSERT_TRUE(game.RunUntil([&] { return !player.graphic->IsActive(); }, 15));
    player.hp = -1;
    EXPECT_TRUE(game.RunUntil([] { return DeathScreen::instance->folder->IsActive(); }, 5));
    EXPECT_FALSE(MutationHandler::instance->choosing);
}

TEST(WaveHandler, InShipModeRepeatsOneWaveWithALongerWayToGo) {
    WaveGame game;
    game.director.isTheShipGameMode = true;
    game.director.shipLevelSO = game.level.possibleStages.front();
    game.director.shipEnemies = game.List("ultra");
    game.EnterWave();
    game.AwaitEnemies(1);
    EXPECT_THAT(game.Names(), Each("ultra"));
    game.director.ApplyKill(game.level.waveTime);
    ASSERT_TRUE(game.RunPastShopsUntil([&] { return game.director.shipWaveLevel == 2; }, 15));
    EXPECT_EQ(game.director.currentWave, 0);
    // Starting six below zero, the second round needs waveTime + 6 to fill the meter.
    EXPECT_EQ(game.director.waveTimer, -6);
}

TEST(DifficultyHandler, AddsEachStepOnceAndCountsLevelsOnlyWhileAllowed) {
    WaveGame game;
    DifficultyHandler& difficulty = *DifficultyHandler::instance;
    const Template* small = &game.Find<Template>("small");
    const Template* ultra = &game.Find<Template>("ultra");
    difficulty.currentEnemies = {};
    // The null and the repeated `small` must both be passed over. The first call reaches only the
    // first step; 9 runs past the end of both lists and adds just what is left, `ultra` and the 7
    // that makes 35 into 42.
    difficulty.enemyAddAtDifficulty = {small, nullptr, small, ultra};
    difficulty.waveTimerAdd = {5, 7};
    difficulty.IncreaseDifficulty(1);
    EXPECT_THAT(difficulty.currentEnemies, ElementsAre(small));
    EXPECT_EQ(difficulty.waveTimer, 35);
    difficulty.IncreaseDifficulty(9);
    EXPECT_THAT(difficulty.currentEnemies, ElementsAre(small, ultra));
    EXPECT_EQ(difficulty.waveTimer, 42);

    for (const bool isAllowed : {false, true}) {
        difficulty.canIncreaseLevel = isAllowed;
        // Each pass lasts 310 * 0.1 = 31 seconds. The allowed pass must yield a single level, so
        // the forbidden seconds before it are not saved up.
        for (int i = 0; i < 310; ++i) game.engine.RunFrame(0.1f, Engine::Draw::No);
        EXPECT_EQ(difficulty.currentEnemyLevel, isAllowed ? 1 : 0);
    }
}

TEST(EnemySpawner, FillsUpWithSpacedEnemiesAndReplacesTheDead) {
    WaveGame game;
    game.EnterQuietArena();
    const EnemySpawner& spawner = *game.Spawn("spawner").Get<EnemySpawner>();
    game.RunSeconds(9);
    ASSERT_EQ(spawner.enemies.size(), 2u);
    EXPECT_GE(Distance(spawner.enemies[0]->Position(), spawner.enemies[1]->Position()),
              SpawnPointBehaviour::spacing);
    // Its enemies' destinations are named apart from those of the waves' enemies.
    const SceneObject& first = *spawner.enemies[0];
    EXPECT_EQ(first.Get<Enemy>()->destinationObj->name, fmt::format("OBJ_DEST{}", first.InstanceNumber()));
    // The spawner's enemies are in the director's list too, so the helpers for waves can kill them
    // and wait for their replacements.
    game.KillAll();
    game.AwaitEnemies(2);
}

TEST(Wave, RevealsItsChildrenInTurnAndLeavesThemBehind) {
    WaveGame game;
    // Reads false once the group is destroyed. The straggler is still found after that, so it no
    // longer belongs to the group.
    const Ref<SceneObject> group = &game.Spawn("group");
    game.RunFrames();
    EXPECT_TRUE(game.Object("leader").IsActive());
    EXPECT_FALSE(game.Object("straggler").IsActive());
    game.RunSeconds(0.3f);
    EXPECT_FALSE(group);
    EXPECT_TRUE(game.Object("straggler").IsActive());
}

TEST(LevelContent, RejectsWhatARunCouldNotGetThrough) {
    // Each record breaks one rule and is paired with a part of the message it must cause.
    // ElementsAre with a single matcher also demands that nothing else is reported.
    const std::pair<const char*, const char*> cases[] = {
        {"{extends: dried_beach, possibleStages: []}", "possibleStages"},
        {"{extends: dried_beach, bosses: [none]}", "none"},
        {"{extends: dried_beach, enemiesFirstWave: [], mediumEnemies: [], ultraEnemies: []}", "never end"},
        {"{extends: beach_broken_pier, nextWave: []}", "nextWave"},
        {"{extends: beach_broken_pier, stages: [pointless]}", "SpawnPointBehaviour"},
    };
    for (const auto& [record, complaint] : cases) {
        const std::string yaml = fmt::format(
            "records: {{broken: {}}}\ntemplates: {{pointless: {{extends: broken_pier, children: "
            "{{spawn_points: none}}}}}}",
            record);
        EXPECT_THAT(ContentErrors(yaml), ElementsAre(HasSubstr(complaint))) << record;
    }
}

}  // namespace
