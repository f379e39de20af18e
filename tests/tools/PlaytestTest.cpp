/*
 * Lets the bot play the real game on keyboard, touch and gamepad, and checks how its runs end,
 * what they leave in the preferences and whether a seed repeats them. A typical test builds a
 * Playthrough from PlayOptions, then either calls Play for a whole result or steps with PlayOn
 * until the state of WaveHandler changes. Deaths are staged by a coroutine started on the player.
 */
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/devices/Controls.h"
#include "engine/devices/Devices.h"
#include "engine/preferences/Preferences.h"
#include "input/BindingKeys.h"
#include "interface/SaveKeys.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "player/abilities/Cooldown.h"
#include "playtest/Commands.h"
#include "playtest/Playthrough.h"
#include "playtest/bot/Tactics.h"
#include "support/TestGame.h"
#include "support/TestWorld.h"
#include "weapons/gun/Weapon.h"

namespace {

TEST(Bot, LeavesTheHubFightsThreeWavesAndKillsLamentoOnKeysOfThePlayersChoice) {
    // Declared before the game, so it is destroyed after it and also hears errors logged while the
    // game shuts down.
    const LogWatch log;
    const PlayOptions options{
        .preferences = {{BindingKeys(GameAction::Jump).keyboard, static_cast<int>(Key::K)},
                        {BindingKeys(GameAction::MoveRight).keyboard, static_cast<int>(Key::L)}},
        .invulnerable = true};
    Playthrough game(GameContent(), options);
    const RunResult result = game.Play({.levels = 1});
    EXPECT_EQ(result.outcome, "cleared");
    EXPECT_EQ(result.wave, WaveHandler::bossWave);
    EXPECT_GT(result.kills, 30);
    EXPECT_GT(Preferences::GetInt(SaveKeys::maxClots), 0) << "it collected no gem";
    ASSERT_EQ(result.levelSeconds.size(), 1);
    // A run of one level has to spend all its time in that level, give or take 0.01 seconds.
    EXPECT_NEAR(result.levelSeconds[0], result.runSeconds, 0.01f);
    EXPECT_GT(result.runSeconds, 60);
    ASSERT_EQ(result.shopVisits.size(), 2) << "one shop after each of the two waves";
    EXPECT_GT(result.shopVisits[0].cheapest, 0);
}

TEST(Bot, WalksOutOfTheHubIntoTheFirstWaveOnAPhoneByTheStickAlone) {
    const LogWatch log;
    const PlayOptions options{.device = Device::Touch,
                              .preferences = {{std::string(SaveKeys::touchLayout), 2}},  // the floating stick
                              .invulnerable = true};
    Playthrough game(GameContent(), options);
    while (WaveHandler::instance->isInPile) ASSERT_TRUE(game.PlayOn());
    while (WaveHandler::instance->kills == 0) ASSERT_TRUE(game.PlayOn());
    EXPECT_EQ(Devices::KeyboardLastUsed(), 0) << "a key or a click was used";
    EXPECT_LT(Devices::GamepadLastUsed(), 0);
}

// Waits frame by frame for the kills, then sets the health below zero directly instead of dealing
// damage. The handler is looked up anew on every pass.
Sequence DieAfterKills(int kills) {
    while (WaveHandler::instance->kills < kills) co_await NextFrame();
    Player::instance->hp = -1;
}

TEST(Bot, DiesIsPaidOnceAndRetriesOnAGamepad) {
    constexpr int kills = 2;  // few enough to be paid in full
    const LogWatch log;
    // Past the lessons, during which nobody dies.
    Playthrough game(GameContent(), {.device = Device::Gamepad,
                                     .preferences = {{std::string(SaveKeys::playedTutorial), 1}}});
    // The Ref turns empty once this run's handler is destroyed, which ends the loop below when the
    // retry has replaced it.
    const Ref<WaveHandler> firstRun = WaveHandler::instance;
    Player::instance->Start(DieAfterKills(kills));
    game.bot.wantsRetry = true;
    while (firstRun) ASSERT_TRUE(game.PlayOn());

    EXPECT_FALSE(WaveHandler::instance->isInPile);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::runs), 2);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::deathCounter), 1);
    // Two kills pay 2 corpses; a death paid twice would leave 4.
    EXPECT_EQ(Preferences::GetInt(SaveKeys::corpses), kills);

    // The first coroutine ended with the first death, so the second run needs one of its own.
    Player::instance->Start(DieAfterKills(1));
    EXPECT_EQ(game.Play({}).outcome, "death");
    EXPECT_TRUE(WaveHandler::instance->isInPile);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::deathCounter), 2);
}

TEST(Bot, PlaysTheSameRunFromOneSeedDrawnOrNot) {
    const LogWatch log;
    const TempFolder folder;
    const auto hashOf = [](const PlayOptions& options) {
        Playthrough game(GameContent(), options);
        Player::instance->Start(DieAfterKills(3));
        return game.Play({}).hash;
    };
    const uint64_t hash = hashOf({.seed = 7});
    // The same seed, but with pictures written to the folder: drawing must not change the hash.
    EXPECT_EQ(hashOf({.seed = 7, .shots = folder.path}), hash);
    // Shows that pictures were really written, so the comparison above did cover drawing.
    EXPECT_FALSE(std::filesystem::is_empty(folder.path));
    EXPECT_NE(hashOf({.seed = 8}), hash);
}

TEST(Bot, FightsInTheMaskItIsGivenEvenOneThatTheLoadoutDoesNotOffer) {
    for (const char* mask : {"OWL", "SHARK - FULL BELLY"}) {
        // While the restarting preference is not 0 the run has yet to open, so frames pass before
        // the mask is checked.
        Playthrough game(GameContent(), {.mask = mask});
        while (Preferences::GetInt(SaveKeys::restarting) != 0) game.RunFrame();
        EXPECT_EQ(Player::instance->character->maskName, mask);
        EXPECT_FALSE(WaveHandler::instance->isInPile);
    }
}

// The two ways a whole run ends. Without the vaccine the King waits at the end; with it the Doctor stands at
// his door, and the bot's first answer takes the road through him to the plague, which gives back the face.
TEST(Bot, PlaysTheWholeRunToTheKingOrThroughTheDoctorToThePlague) {
    struct Case {
        int vaccine;
        const char* outcome;
    };
    for (const Case& road : {Case{0, "king"}, Case{1, "plague"}}) {
        const LogWatch log;
        Playthrough game(GameContent(),
                         {.preferences = {{std::string(SaveKeys::playedTutorial), 1},
                                          {std::string(SaveKeys::theVaccineGot), road.vaccine}},
                          .invulnerable = true});
        EXPECT_EQ(game.Play({}).outcome, road.outcome);
        if (road.vaccine == 1) {
            EXPECT_EQ(Preferences::GetInt(SaveKeys::plagueKills), 1);
            EXPECT_EQ(Preferences::GetInt("originalMask"), 1)
                << "the plague's last words give the ORIGINAL mask";
        } else {
            // On the road to the King the mask must not be given.
            EXPECT_EQ(Preferences::GetInt("originalMask"), 0);
        }
    }
}

// Invulnerable means only that nothing else hurts the player: the FOX's bad roll takes up to 5.4 health.
TEST(Bot, RollsTheFoxsDiceOnlyWhenTheWorstRollLeavesItAlive) {
    TestGame game;
    game.EnterQuietArena();
    Player& player = *Player::instance;
    player.character = &game.Find<PlayerSO>("fox");
    // The enemy, the charge and the mask are set by hand, so health alone differs between the two
    // cases.
    Weapon::instance->nearestEnemy = &game.SpawnEnemy("weeper", player.Position() + Vec2{2, 0}).Object();
    Cooldown::instance->abilityCharges = 1;
    player.hpMax = 6;
    // At worst 5 - 5.4 leaves -0.4, so the bot holds back; 6 - 5.4 leaves 0.6, so it rolls.
    for (const auto& [health, rolls] : {std::pair{5.0f, false}, std::pair{6.0f, true}}) {
        player.hp = health;
        EXPECT_EQ(ShouldUseAbility(), rolls) << health;
    }
}

TEST(Bot, ReportsARunThatGetsNowhere) {
    Playthrough game(GameContent(), {});
    // Nothing in the quiet arena moves the run on, so Play has to give up by itself instead of
    // looping for good.
    game.EnterQuietArena();
    EXPECT_EQ(game.Play({}).outcome, "stalled");
}

TEST(Bench, TheSwarmOpensOnTheGamesOwnContent) {
    const LogWatch log;
    EXPECT_EQ(BenchSwarmCommand(GameContent(), {.bullets = 100}), EXIT_SUCCESS);
}

TEST(Monkey, BreaksNoScreen) {
    const LogWatch log;
    // The result holds what broke, so an empty one is a pass; logged errors fail the test through
    // the LogWatch.
    EXPECT_THAT(MonkeyAround(GameContent(), {}, 0.7f), testing::IsEmpty());
}

}  // namespace
