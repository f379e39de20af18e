/*
 * Checks when the tutorial speaks, what it protects the player from meanwhile, and how a screen
 * cover shows a tip. One test lets the bot play until the save says the lessons are over; the
 * others set the saved key or the playingTutorial flag themselves and call the game's objects
 * directly. The flags on TutorialHandler show which lessons have been dealt with.
 */
#include <gtest/gtest.h>

#include "core/Spawnables.h"
#include "core/presentation/Fader.h"
#include "core/run/WaveHandler.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/Label.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/SaveKeys.h"
#include "interface/tutorial/Tip.h"
#include "interface/tutorial/TutorialHandler.h"
#include "items/pickups/GemHandler.h"
#include "playtest/Playthrough.h"
#include "support/TestGame.h"

namespace {

TEST(Tutorial, TheBotsFirstRunHearsEveryLessonOnceAndThenNeverAgain) {
    Playthrough game(GameContent(), {});
    // The saved key ends the loop, and the assertion around PlayOn stops the test if the run ends
    // first, so it cannot loop forever.
    const auto isOver = [] { return Preferences::GetInt(SaveKeys::playedTutorial) == 1; };
    while (!isOver()) ASSERT_TRUE(game.PlayOn());
    const TutorialHandler& tutorial = *TutorialHandler::instance;
    for (const bool said : {tutorial.asked, tutorial.usedSkill, tutorial.first, tutorial.killed,
                            tutorial.endedWave_, tutorial.endedTutorial})
        EXPECT_TRUE(said);
    EXPECT_FALSE(tutorial.playingTutorial);
    EXPECT_FALSE(tutorial.Object().IsActive());
    EXPECT_EQ(WaveHandler::instance->currentWave, 1) << "the lessons fill the first wave";
}

TEST(Tutorial, ASaveThatHasHadItsLessonsHearsNone) {
    TestGame game({.preferences = {{SaveKeys::playedTutorial, 1}}});
    game.EnterQuietArena();
    TutorialHandler& tutorial = *TutorialHandler::instance;
    // Calls every lesson by hand, since the quiet arena might not bring them all about. Each flag
    // checked below is still set, although no dialogue plays.
    for (const auto step :
         {&TutorialHandler::CallAsk, &TutorialHandler::CallMovement, &TutorialHandler::CallSkill,
          &TutorialHandler::CallFirstEnemy, &TutorialHandler::CallFirstKill, &TutorialHandler::CallEndedWave,
          &TutorialHandler::CallEndTutorial})
        (tutorial.*step)();
    game.RunFrames(2);
    EXPECT_FALSE(DialogueSystem::IsPlaying());
    EXPECT_FALSE(tutorial.playingTutorial);
    EXPECT_TRUE(tutorial.asked && tutorial.endedTutorial);
}

TEST(Tutorial, WhileItPlaysNobodyDiesAndGemsLieAbout) {
    TestGame game;
    game.EnterQuietArena();
    TutorialHandler::instance->playingTutorial = true;
    Player& player = *Player::instance;
    // Ten more than the player has, so only the tutorial's floor of 1 health keeps them alive.
    player.ChangeHP(-player.hp - 10);
    game.RunFrames(2);
    EXPECT_FALSE(player.isDead);
    EXPECT_EQ(player.hp, 1);

    const SceneObject& gem =
        GemHandler::Spawn(*Spawnables::instance->gemS, player.Position() + Vec2{8, 2}, {1, 0}).Object();
    game.RunSeconds(30);  // twice its usual life
    EXPECT_TRUE(gem.IsActive());
    TutorialHandler::instance->playingTutorial = false;
    // The usual life is 15 seconds, so 25 are enough once the flag no longer holds the gem.
    EXPECT_TRUE(game.RunUntil([&] { return !gem.IsActive(); }, 25));
}

TEST(Tip, ACoverWithATipShowsOneAndTheRevealTakesItAway) {
    TestGame game;
    const Tip& tip = *Tip::instance;
    EXPECT_FALSE(tip.folder->IsActive());
    Fader::instance->StartFade(false, true, true);
    game.RunSeconds(1);
    ASSERT_TRUE(tip.folder->IsActive());
    EXPECT_NE(std::ranges::find(tip.tips, tip.myTip->text), tip.tips.end());
    Fader::instance->StartFade(true);
    game.RunSeconds(1);
    EXPECT_FALSE(tip.folder->IsActive());
}

}  // namespace
