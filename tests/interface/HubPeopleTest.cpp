/*
 * Plays the hub's conversations through key taps and checks what each one leaves in the
 * preferences, the dialogue system and the scene. Visit wakes the player, WalkUpTo puts them
 * within reach of someone, and Listen talks until a question or the end, so a test calls them in
 * that order. Progress passes from one conversation to the next through Preferences, which the
 * tests also write directly to move the story on.
 */
#include "core/GameManager.h"
#include "core/unlocks/UnlockableSO.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "interface/Dialogues/DialogueData.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/Dialogues/DialogueTrigger.h"
#include "interface/Dialogues/TriggerDialogueOnRange.h"
#include "interface/SaveKeys.h"
#include "items/displays/PlagueMutationAlert.h"
#include "support/TestGame.h"

namespace {

/// The real hub, with the player standing by someone and doing as a player would.
class Visit : public TestGame {
public:
    explicit Visit(const GameSetup& setup = {}) : TestGame(setup) { Wake(); }

    void WalkUpTo(std::string_view person) {
        Player::instance->PlaceAt(Object(person).Position() + Vec2{-0.8f, 0.3f});
        RunSeconds(0.5f);
    }

    /// Asks, and confirms every line until the dialogue asks something or is over.
    void Listen() {
        Tap(Key::E);
        RunFrames(2);
        // Stops at a question as well as at the end, so a caller that expects one must check
        // isWaitingAnswer. The limit of 40 confirms lets a dialogue that does not end show up in
        // the caller's expectations instead of hanging the test.
        for (int confirms = 0; confirms < 40 && system.isDialoguePlaying && !system.isWaitingAnswer;
             ++confirms) {
            RunSeconds(0.55f);
            Tap(Key::Space);
        }
        RunSeconds(1);
    }

    std::string_view Said() const { return system.currentDialogueData->name; }

    // Bound once the base constructor has run and before Wake, so the dialogue system must already
    // exist when TestGame is built.
    DialogueSystem& system = *DialogueSystem::instance;
};

TEST(HubPeopleTest, EveryoneReachedByAZoneHasSmallTalk) {
    const Visit hub;
    int people = 0;
    for (const TriggerDialogueOnRange& zone : FindAll<TriggerDialogueOnRange>(Inactive::Include)) {
        ++people;
        EXPECT_FALSE(zone.dialogue->randomDialogues.empty()) << zone.Object().name;
    }
    // Keeps the loop above from passing on a hub where it found no zones.
    EXPECT_GE(people, 2);
}

TEST(HubPeopleTest, TheGravekeeperGreetsOnceAndThenFollowsTheDeaths) {
    Visit hub;
    hub.WalkUpTo("gravekeeper");
    hub.Listen();
    EXPECT_EQ(Preferences::GetInt(SaveKeys::graveDiggerFirstDialogue), 1);
    EXPECT_FALSE(GameManager::instance->dialogueStarted);

    Preferences::SetInt(SaveKeys::deathCounter, 1);
    hub.Listen();
    EXPECT_EQ(Preferences::GetInt(SaveKeys::graveDiggerFirstDeathDialogue), 1);
    // The greeting and the first-death talk are both used up by now, which leaves the small talk.
    hub.Listen();
    EXPECT_THAT(hub.Said(), testing::StartsWith("gravekeeper_small_"));
}

void TellTheVaccineStory(const GameSetup& setup, std::string_view sample) {
    Visit hub(setup);
    hub.WalkUpTo("doctor_body");
    hub.Listen();
    ASSERT_TRUE(hub.system.isWaitingAnswer);
    hub.RunSeconds(0.6f);
    // Confirms the answer that is selected when the question appears, which is the one that
    // agrees.
    hub.Tap(Key::Space);
    hub.RunFrames(2);
    EXPECT_EQ(hub.Said(), "doctor_vaccine_yes");
    hub.Listen();
    EXPECT_EQ(Preferences::GetInt(SaveKeys::talkedAboutVaccine), 1);

    const UnlockableSO& vaccine = hub.Find<UnlockableSO>("vaccine");
    Preferences::SetInt(sample, 1);
    hub.Listen();
    EXPECT_EQ(Preferences::GetInt(SaveKeys::theVaccineGot), 1);
    EXPECT_TRUE(hub.Object("doctor_body").IsActive()) << "he goes in the dark";
    // Listen has already waited a second. The player is still held three seconds later, and 5.5
    // more cover the rest of the scene, after which the doctor is gone and control is back.
    hub.RunSeconds(3);
    EXPECT_TRUE(Player::instance->stopAllMovement);
    hub.RunSeconds(5.5f);
    EXPECT_FALSE(hub.Object("doctor_body").IsActive());
    EXPECT_FALSE(Player::instance->stopAllMovement);
    EXPECT_TRUE(vaccine.IsUnlocked());
    EXPECT_TRUE(PlagueMutationAlert::instance->anim->IsEnabled());
}

// Either of the beach's bosses will do.
TEST(HubPeopleTest, TheVaccineStoryRunsFromTheQuestionToTheDoctorsLastScene) {
    for (const std::string_view sample : {"lamentoSample", "carcassaSample"}) {
        SCOPED_TRACE(sample);
        // A new folder for each sample, so the second pass starts without the story that the first
        // one saved. It is declared before both launches and so outlives them.
        const TempFolder folder;
        const GameSetup setup{.preferences = {{"doctor_met", 1}, {SaveKeys::deathCounter, 2}},
                              .options = {.preferencesFile = folder.path / "save"}};
        TellTheVaccineStory(setup, sample);
        // Takes over the options but not the preferences, so what this launch knows of the story
        // comes from the saved file.
        const Visit nextLaunch({.options = setup.options});
        EXPECT_FALSE(nextLaunch.Object("doctor_body").IsActive()) << "he stays gone";
    }
}

}  // namespace
