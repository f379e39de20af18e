/*
 * Plays dialogues from the offer to talk up to the closed panel. A zone raises canTalk, the talk
 * key or ForceCall starts a DialogueData on the trigger, and DialogueSystem types it line by line
 * while dialogueStarted in GameManager marks the talk as going on. Most tests use TalkingHub,
 * which puts a speaker where the player stands. After the last line one confirm goes past it and
 * another closes the dialogue or leads to the next, hence the pairs of Confirm after FinishLine.
 * Later tests cover end actions, conditions, zones, payouts and the content check.
 */
#include <set>

#include "core/GameManager.h"
#include "core/Pool.h"
#include "core/PooledParticle.h"
#include "core/presentation/CrossFaderHelper.h"
#include "core/run/CoffinHandler.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Utf8.h"
#include "interface/Dialogues/DialogueData.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/Dialogues/DialogueTrigger.h"
#include "interface/Dialogues/TriggerDialogueOnRange.h"
#include "interface/SaveKeys.h"
#include "items/displays/PlagueMutationAlert.h"
#include "support/SoundWatch.h"
#include "support/TestGame.h"

namespace {

// The three requires lists run in step, one entry of each making up a condition: vaccine_talk asks
// for a deathCounter above 7 and a talkedAboutVaccine equal to 0. The callback none in asking_shop
// is there to be logged, which gives ActionSpy its moment to step in.
constexpr std::string_view yaml = R"(
records:
  greeting:
    type: DialogueData
    dialogueLines:
      - {speakerName: GRAVEKEEPER, dialogueText: "Hi, you."}
      - {dialogueText: "<b>Go</b>!"}
  accented: {type: DialogueData, dialogueLines: [{dialogueText: "Née. Ça?"}]}
  chained: {type: DialogueData, dialogueLines: [{dialogueText: One.}], nextDialogueData: second}
  second: {type: DialogueData, dialogueLines: [{dialogueText: Two.}], playerPrefToIncrease: seconds}
  question:
    type: DialogueData
    dialogueLines: [{dialogueText: Well?}]
    nextDialogueData: second
    waitAnswer: true
    nextDialogueAnswerA: yes_said
    nextDialogueAnswerB: no_said
  yes_said: {type: DialogueData, dialogueLines: [{dialogueText: Good.}], playerPrefToIncrease: yeses}
  no_said: {type: DialogueData, dialogueLines: [{dialogueText: Pity.}]}
  asking_shop: {type: DialogueData, dialogueLines: [{dialogueText: Buy?}], dialogueCallback: none}
  too_few: {type: DialogueData, dialogueLines: [{dialogueText: "Come back richer."}]}
  wordless: {type: DialogueData}
  closing_itself:
    type: DialogueData
    dialogueLines: [{dialogueText: Bye.}]
    dialogueCallback: EndDialogue
    playerPrefToIncrease: byes
  vaccine_talk:
    type: DialogueData
    requiresPlayerPref: [deathCounter, talkedAboutVaccine]
    requiresPlayerPref_IntValue: [7, 0]
    ifCheckers: [More, Equal]
    dialogueLines: [{dialogueText: Blood.}]
  untouched_key:
    type: DialogueData
    requiresPlayerPref: [neverSavedBefore]
    requiresPlayerPref_IntValue: [0]
    ifCheckers: [Equal]
    dialogueLines: [{dialogueText: Zero.}]
  untouched_keys:
    type: DialogueData
    requiresPlayerPref: [firstNeverSaved, secondNeverSaved]
    requiresPlayerPref_IntValue: [1, 0]
    ifCheckers: [Equal, Equal]
    dialogueLines: [{dialogueText: One.}]
templates:
  speaker:
    BoxCollider: {isTrigger: true, size: [3, 3]}
    DialogueTrigger: {randomDialogues: [greeting], watchPoint: look_here}
    TriggerDialogueOnRange: {dialogue: self, requirement: None_StartAlways}
    children:
      look_here: {position: [0, 1]}
  mute: {extends: speaker, DialogueTrigger: {randomDialogues: []}}
  spit: {}
  sprayer: {extends: speaker, DialogueTrigger: {spawnOnTrigger: true, spawn: spit, spawnTimer: 0.5}}
  opener: {extends: speaker, TriggerDialogueOnRange: {requirement: OnStart, onStartWait: 1}}
  giver: {extends: speaker, DialogueTrigger: {sampleGive: a_sample}}
  a_sample: {position: [1, 2]}
  rumbler:
    extends: speaker
    DialogueTrigger: {shakeOnTrigger: true, shakePower: 2, shakeTimer: 0.2, shakeTimerRepeat: 1,
                      spawnOnTrigger: true, spawn: flesh_little, spawnTimer: 0.25, spawnRange: 0.5}
)";

// Used in the arena without the records above, hence a speaker template of its own. The taunter
// needs no key, as mustWaitInput is false, and last_words leaves a speaker behind when it dies.
constexpr std::string_view talkingEnemy = R"(
records:
  last_words: {type: EnemySO, hp: 5, regen: 0, canMove: false, movingClip: weeper_fly, talkingObject: speaker}
  bystander: {type: EnemySO, hp: 10, regen: 0, canMove: false, movingClip: weeper_fly}
  words: {type: DialogueData, dialogueLines: [{dialogueText: Take it.}]}
templates:
  last_words: {extends: flying_enemy, Enemy: {reference: last_words}}
  bystander: {extends: flying_enemy, Enemy: {reference: bystander}, DamageDealer: none}
  taunter:
    extends: speaker
    TriggerDialogueOnRange: {dialogue: self, requirement: OnHalfHP, mustWaitInput: false}
  speaker:
    BoxCollider: {isTrigger: true, size: [3, 3]}
    DialogueTrigger: {randomDialogues: [words]}
)";

/// The hub with someone to talk to, standing where the player has woken.
class TalkingHub : public TestGame {
public:
    // The speaker is spawned where the player has woken, so the player is inside its 3 by 3 zone
    // from the start. The two frames let the zone notice him and raise canTalk.
    explicit TalkingHub(std::string_view speakerTemplate = "speaker", const EngineOptions& options = {})
        : TestGame({.yaml = yaml, .options = options}) {
        Wake();
        speaker = Spawn(speakerTemplate, Player::instance->Position()).Get<DialogueTrigger>();
        RunFrames(2);
    }

    const DialogueData& Data(std::string_view name) const { return Find<DialogueData>(name); }
    const std::string& Shown() const { return system.dialogueText->text; }

    // Works through the zone, so it has no effect while canTalk is down. Tests that need a certain
    // dialogue use ForceCall instead.
    void Talk() {
        Tap(Key::E);
        RunFrames(1);
    }
    /// A confirm after the lock has surely run out.
    void Confirm() {
        RunSeconds(0.55f);
        Tap(Key::Space);
    }
    // Lets the line type itself out, with no confirm that would complete it early. A line not done
    // within 5 seconds fails here, but the ASSERT returns from this helper alone and the test goes
    // on.
    void FinishLine() {
        ASSERT_TRUE(RunUntil([&] { return system.dialogueEnded; }, 5));
    }

    DialogueSystem& system = *DialogueSystem::instance;
    // Bound once, when the hub is built. ResetGame puts another GameManager in place, so its check
    // asks GameManager::instance and not this reference.
    GameManager& gate = *GameManager::instance;
    // A Ref can be asked whether its object still exists, which the tests need because SpawnGems
    // takes the speaker away.
    Ref<DialogueTrigger> speaker;
};

/// Every text that the label showed while the line was typed, with the game time it first showed at.
std::vector<std::pair<std::string, double>> TypeOut(TalkingHub& hub) {
    std::vector<std::pair<std::string, double>> shown;
    // Begins with whatever the label shows at the call, so a line must already be in typing. The
    // 600 frames bound the loop in case the typing never stops.
    for (int frame = 0; frame < 600 && hub.system.writing; ++frame) {
        if (shown.empty() || shown.back().first != hub.Shown()) shown.emplace_back(hub.Shown(), Time::Now());
        hub.RunFrames(1);
    }
    return shown;
}

// A talk takes the view below the floor, behind the panel; once the panel has gone, the view zooms back out
// from there. Where the world ended, the bottom of the picture would be a band of the bare background, every
// row of it one colour; the ground's bricks give no more than a row of mortar at a time.
TEST(DialogueTest, TheHubStillFillsThePictureAsTheViewZoomsOutAfterATalk) {
    constexpr int width = 160;
    constexpr int height = 90;
    constexpr int band = 6;  // rows
    TalkingHub hub("speaker",
                   {.display = EngineOptions::Display::Offscreen, .width = width, .height = height});
    const Camera& camera = *Camera::Main();
    const float usual = camera.halfHeight;
    hub.speaker->ForceCall(&hub.Data("greeting"));
    // The presses lie 0.6 seconds apart, past the half-second lock, and stop as soon as the gate
    // opens, while the view is still on its way out.
    for (int press = 0; press < 8 && hub.gate.dialogueStarted; ++press) {
        hub.RunSeconds(0.6f);
        hub.Tap(Key::Space);
    }
    ASSERT_FALSE(hub.gate.dialogueStarted);
    // If the zoom were already over, the loop below would not run once and the test would prove
    // nothing.
    ASSERT_LT(camera.halfHeight, usual) << "the view is still zoomed in";
    for (int frame = 0; frame < 30 && camera.halfHeight < usual; ++frame) {
        hub.RunFrames(1, Engine::Draw::Yes);
        const Bitmap picture = hub.engine.Screenshot();
        const auto isPlain = [&](int y) {
            const auto row = std::span(picture.pixels).subspan(static_cast<size_t>(y) * width, width);
            return std::ranges::all_of(row, [&](const Pixel& pixel) { return pixel == row.front(); });
        };
        int plainRows = 0;
        // These are the bottom rows, as row 0 is the top. A few plain ones pass as mortar, and the
        // check fails only when all six are plain.
        for (int y = height - band; y < height; ++y) plainRows += isPlain(y);
        EXPECT_LT(plainRows, band) << "frame " << frame << " of the zoom";
    }
}

TEST(DialogueTest, TypingPausesAfterPunctuationAndKeepsTagsWhole) {
    TalkingHub hub;
    hub.Talk();
    ASSERT_TRUE(hub.system.isDialoguePlaying);
    EXPECT_TRUE(hub.gate.dialogueStarted);
    EXPECT_TRUE(Player::instance->talking);
    EXPECT_TRUE(hub.Object("hud").IsActive()) << "faded, so that its chips go on counting";
    EXPECT_EQ(hub.system.speakerNameText->text, "GRAVEKEEPER");
    EXPECT_TRUE(hub.system.speakerFolder->IsActive());

    const SoundWatch sounds;
    const auto typed = TypeOut(hub);
    // One text for each of the 8 characters, the space included. It has to be an ASSERT, because
    // the loop below reads up to typed[7].
    ASSERT_EQ(typed.size(), 8u);
    // A blip with each letter, as often as one sound may repeat.
    EXPECT_GE(std::ranges::count(sounds.names, "voice_plain"), 4);
    const double pauses[] = {0.02, 0.02, 0.3, 0.02,
                             0.02, 0.02, 0.02};  // after H, i, the comma, the space, y, o, u
    for (size_t i = 0; i < std::size(pauses); ++i) {
        // A text can change only on a frame, so a gap may be off by the length of one.
        EXPECT_NEAR(typed[i + 1].second - typed[i].second, pauses[i], frameSeconds + 0.001) << typed[i].first;
    }
    EXPECT_EQ(typed.back().first, "Hi, you.");
    EXPECT_EQ(hub.Get<FadeGroup>("hud").alpha, 0);
    hub.FinishLine();
    EXPECT_EQ(hub.Shown(), "Hi, you.");

    hub.Confirm();
    // The second line names no speaker, so the name's panel is hidden.
    EXPECT_FALSE(hub.system.speakerFolder->IsActive());
    // One letter in, the opening tag is there as a whole and a closing one already follows the
    // letter. The finished line is the record's own text again.
    EXPECT_EQ(hub.Shown(), "<b><b>G</b>");
    hub.FinishLine();
    EXPECT_EQ(hub.Shown(), "<b>Go</b>!");
}

TEST(DialogueTest, TypingNeverCutsACharacter) {
    TalkingHub hub;
    hub.speaker->ForceCall(&hub.Data("accented"));
    for (const auto& [text, time] : TypeOut(hub)) {
        // The characters é and Ç take two bytes each in UTF-8, so typing byte by byte would show
        // half of one for a moment. Take removes one character from rest, which ends the loop, and
        // gives the replacement for a broken one.
        std::string_view rest = text;
        while (!rest.empty()) EXPECT_NE(Utf8::Take(rest), Utf8::replacement) << text;
    }
    EXPECT_EQ(hub.Shown(), "Née. Ça?");
}

TEST(DialogueTest, ConfirmsCountHalfASecondApartAndOnlyOneThingEach) {
    TalkingHub hub;
    hub.Talk();
    hub.RunSeconds(0.3f);
    hub.Tap(Key::Space);
    EXPECT_FALSE(hub.system.dialogueEnded) << "too soon after the start";
    // Together with the 0.3 seconds above this makes up the half second since the start, so a
    // press that came too soon must not begin the wait again.
    hub.RunSeconds(0.2f);
    hub.Tap(Key::Space);
    EXPECT_TRUE(hub.system.dialogueEnded) << "the first confirm shows the line in full";
    EXPECT_EQ(hub.Shown(), "Hi, you.");
    hub.RunSeconds(0.3f);
    hub.Tap(Key::Space);
    EXPECT_EQ(hub.system.dialogueIndex, 0) << "too soon after the last";

    hub.Confirm();  // the next line
    hub.FinishLine();
    hub.Confirm();  // past the last line, which stays
    // The index now equals the number of lines: the dialogue is past its end but open until one
    // more confirm.
    EXPECT_EQ(hub.system.dialogueIndex, 2);
    EXPECT_EQ(hub.Shown(), "<b>Go</b>!");
    EXPECT_TRUE(hub.system.isDialoguePlaying);
    hub.Confirm();  // and closed
    hub.RunFrames(2);
    EXPECT_FALSE(hub.system.isDialoguePlaying);
    EXPECT_FALSE(hub.gate.dialogueStarted);
    EXPECT_FALSE(Player::instance->talking);
    EXPECT_FALSE(hub.system.dialogueFolder->IsActive());
    // The hud fades back in, so its alpha is read only after half a second.
    hub.RunSeconds(0.5f);
    EXPECT_EQ(hub.Get<FadeGroup>("hud").alpha, 1);
}

TEST(DialogueTest, AClickAndAGamepadConfirmAsSpaceDoes) {
    for (const bool click : {true, false}) {
        TalkingHub hub;
        hub.Talk();
        hub.RunSeconds(0.55f);
        if (click) {
            hub.Click({640, 360});
        } else {
            hub.Tap(GamepadButton::South);
        }
        EXPECT_TRUE(hub.system.dialogueEnded) << click;
    }
}

TEST(DialogueTest, AChainGoesOnButAQuestionWaitsForItsAnswer) {
    TalkingHub hub;
    hub.speaker->ForceCall(&hub.Data("chained"));
    hub.FinishLine();
    hub.Confirm();
    hub.Confirm();
    hub.RunFrames(2);
    EXPECT_EQ(hub.system.currentDialogueData, &hub.Data("second"));
    EXPECT_TRUE(hub.gate.dialogueStarted);
    EXPECT_EQ(hub.system.currentTrigger.Get(), hub.speaker.Get()) << "the same speaker goes on";
    // Going from one dialogue to the next must not send the camera back to the player in between.
    EXPECT_EQ(GameManager::instance->virtualCamera->target.Get(), hub.speaker->watchPoint.Get());
    hub.FinishLine();
    hub.Confirm();
    hub.Confirm();
    hub.RunFrames(2);
    EXPECT_FALSE(hub.gate.dialogueStarted);
    EXPECT_EQ(Preferences::GetInt("seconds"), 1);

    // This record also names second as its next dialogue, which waitAnswer has to overrule.
    hub.speaker->ForceCall(&hub.Data("question"));
    hub.FinishLine();
    hub.Confirm();
    // One confirm past the line has opened the answers. The 2 seconds give a chain that should not
    // happen time to show.
    hub.RunSeconds(2);
    EXPECT_TRUE(hub.system.isWaitingAnswer);
    EXPECT_TRUE(hub.system.answerFolder->IsActive());
    EXPECT_EQ(hub.system.currentDialogueData, &hub.Data("question")) << "a question never chains";

    // 0 picks answer A, which is yes_said.
    hub.system.ChoseAnswer(0);
    EXPECT_EQ(hub.system.currentDialogueData, &hub.Data("yes_said"));
    EXPECT_FALSE(hub.system.isWaitingAnswer);
    EXPECT_FALSE(hub.system.dialogueEnded) << "it starts untyped";
    hub.FinishLine();
    hub.Confirm();
    hub.Confirm();
    hub.RunFrames(2);
    EXPECT_EQ(Preferences::GetInt("yeses"), 1);
    // Still 1 from the chain above. Had the question run on into second, it would be 2.
    EXPECT_EQ(Preferences::GetInt("seconds"), 1);
    EXPECT_FALSE(hub.gate.dialogueStarted);
}

TEST(DialogueTest, ADialogueForcedOverAWholeLineIsTypedFromItsStart) {
    TalkingHub hub;
    hub.speaker->ForceCall(&hub.Data("chained"));
    hub.FinishLine();
    hub.speaker->ForceCall(&hub.Data("too_few"));
    hub.RunFrames(1);
    EXPECT_FALSE(hub.system.dialogueEnded);
    // The new line has 17 characters, so fewer than 8 after one frame means it is being typed. A
    // whole line would mean that the finished state of the last one had been carried over.
    EXPECT_LT(Utf8::Length(hub.Shown()), 8);
}

TEST(DialogueTest, ADialogueWithoutLinesOrLabelIsLoggedAndCanStillBeClosed) {
    struct Case {
        std::string_view record;
        bool label;
        std::string_view error;
    };
    constexpr std::string_view noLine = "DialogueSystem: Dialogue line is invalid (null or out of bounds)";
    constexpr std::string_view noLabel = "DialogueSystem: dialogueText is null";
    // The third case lacks both, and then the label is what the first error names.
    for (const Case& row : {Case{"wordless", true, noLine}, Case{"greeting", false, noLabel},
                            Case{"wordless", false, noLabel}}) {
        TalkingHub hub;
        if (!row.label) hub.system.dialogueText = {};
        hub.speaker->ForceCall(&hub.Data(row.record));
        // Six confirms are the most it may take, so a dialogue that cannot be closed fails below
        // instead of hanging the test.
        for (int confirms = 0; confirms < 6 && hub.system.isDialoguePlaying; ++confirms) hub.Confirm();
        hub.RunFrames(2);
        EXPECT_FALSE(hub.system.isDialoguePlaying) << row.record;
        EXPECT_FALSE(hub.gate.dialogueStarted) << row.record;
        const std::vector<std::string> errors = hub.log.TakeErrors();
        ASSERT_FALSE(errors.empty()) << row.record;
        EXPECT_EQ(errors.front(), row.error) << row.record;
    }
}

TEST(DialogueTest, AnAnswerIsChosenByKeysByAGamepadOrByThePointer) {
    enum class Way { Keys, Gamepad, Pointer };
    for (const Way way : {Way::Keys, Way::Gamepad, Way::Pointer}) {
        TalkingHub hub;
        hub.speaker->ForceCall(&hub.Data("question"));
        hub.FinishLine();
        hub.Confirm();
        hub.RunSeconds(1);
        switch (way) {
            case Way::Keys:
                // Answer A is in focus at first, so one step to the right reaches B. The pointer
                // needs no step.
                hub.Tap(Key::D);
                hub.RunSeconds(0.3f);
                hub.Tap(Key::Space);
                break;
            case Way::Gamepad:
                hub.Tap(GamepadButton::DpadRight);
                hub.RunSeconds(0.3f);
                hub.Tap(GamepadButton::South);
                break;
            case Way::Pointer: hub.Click(Canvas::ToScreen(hub.Object("answer_b").Position())); break;
        }
        hub.RunFrames(2);
        EXPECT_EQ(hub.system.currentDialogueData->name, "no_said") << static_cast<int>(way);
    }
}

struct ActionSpy {
    std::function<void()> onNone;
    std::vector<std::string> warnings;
    // Called while the system logs the name of an action, that is, in the middle of a dialogue's
    // ending. The exchange empties onNone before running it, so the hook fires once even if what
    // it starts logs the same message again.
    void Note(Log::Level level, std::string_view message) {
        if (message == "Calling function: none" && onNone) std::exchange(onNone, {})();
        if (level == Log::Level::Warning) warnings.emplace_back(message);
    }
};

TEST(DialogueTest, ADialogueBegunByAnEndActionKeepsTheGateTheCameraAndItsSpeaker) {
    TalkingHub hub;
    ActionSpy spy;
    // Declared after spy and so destroyed before it, which keeps messages from reaching a spy that
    // is gone.
    Subscription listening;
    Log::Messages().Subscribe<&ActionSpy::Note>(spy, listening);
    spy.onNone = [&] { hub.speaker->ForceCall(&hub.Data("too_few")); };

    // The ending of asking_shop calls none, and the hook starts too_few inside that call. Whatever
    // the first ending still does afterwards must not clear the gate, the camera's target or the
    // trigger, which now belong to the new dialogue.
    hub.speaker->ForceCall(&hub.Data("asking_shop"));
    hub.FinishLine();
    hub.Confirm();
    hub.Confirm();
    hub.RunFrames(2);
    const CameraRig& camera = *GameManager::instance->virtualCamera;
    EXPECT_EQ(hub.system.currentDialogueData, &hub.Data("too_few"));
    EXPECT_TRUE(hub.system.isDialoguePlaying);
    EXPECT_TRUE(hub.gate.dialogueStarted);
    EXPECT_EQ(hub.system.currentTrigger.Get(), hub.speaker.Get());
    EXPECT_EQ(camera.target.Get(), hub.speaker->watchPoint.Get());
    EXPECT_LT(Utf8::Length(hub.Shown()), 8) << "it is typed from its start";

    hub.FinishLine();
    hub.Confirm();
    hub.Confirm();
    hub.RunFrames(2);
    // The hook is spent, so this ending has no successor and must give back everything that was
    // kept above.
    EXPECT_FALSE(hub.gate.dialogueStarted);
    EXPECT_EQ(camera.target.Get(), &Player::instance->Object());
    EXPECT_FALSE(hub.system.currentTrigger);
}

TEST(DialogueTest, EndingADialogueThatHasEndedDoesNothing) {
    TalkingHub hub;
    // Its end action is EndDialogue itself, so an ending is asked for from within an ending. A
    // count of 1 in byes, not 2, shows that it is carried out once.
    hub.speaker->ForceCall(&hub.Data("closing_itself"));
    hub.FinishLine();
    hub.Confirm();
    hub.Confirm();
    hub.RunFrames(5);
    EXPECT_EQ(Preferences::GetInt("byes"), 1);
    EXPECT_FALSE(hub.system.isDialoguePlaying);
    EXPECT_FALSE(hub.gate.dialogueStarted);
}

TEST(DialogueTest, ActionsAreFoundByTheirExactNames) {
    TalkingHub hub;
    ActionSpy spy;
    Subscription listening;
    Log::Messages().Subscribe<&ActionSpy::Note>(spy, listening);
    // Spaces and capitals are part of the name. A name that is not found leaves a warning and the
    // preference unset.
    hub.system.CallFunction("First death dialogue");
    EXPECT_EQ(Preferences::GetInt(SaveKeys::graveDiggerFirstDeathDialogue), 1);
    EXPECT_TRUE(spy.warnings.empty());
    for (const char* wrong : {"Firstdeathdialogue", "firstdialogue"}) hub.system.CallFunction(wrong);
    EXPECT_THAT(spy.warnings, testing::ElementsAre("No callback found for function: Firstdeathdialogue",
                                                   "No callback found for function: firstdialogue"));
    EXPECT_EQ(Preferences::GetInt(SaveKeys::graveDiggerFirstDialogue), 0);
}

size_t CountActive(std::string_view name) {
    // A set of objects, because one that carries both a PoolMember and a PooledParticle would
    // otherwise be counted twice.
    std::set<const SceneObject*> found;
    const auto note = [&](const Component& part) {
        if (part.Object().IsActive() && part.Object().name == name) found.insert(&part.Object());
    };
    for (const PoolMember& member : FindAll<PoolMember>()) note(member);
    for (const PooledParticle& effect : FindAll<PooledParticle>()) note(effect);
    return found.size();
}

bool IsWipingAt(Vec2 place) {
    const CrossFaderHelper& wipe = *CrossFaderHelper::instance;
    // Both halves matter: the animator has to be running, and the wipe has to sit exactly where
    // the speaker stands.
    return wipe.Get<Animator>()->IsEnabled() && wipe.Position() == place;
}

TEST(DialogueTest, ATalkerMayShakeTheViewAndSprayWhileItIsAsked) {
    TalkingHub hub("rumbler");
    // Set outright, so that the result does not hang on the default.
    Preferences::SetInt(SaveKeys::screenShake, 1);
    const CameraShake& shake = *GameManager::instance->virtualCameraNoise;
    hub.Talk();
    EXPECT_GT(shake.amplitude, 0);
    hub.RunSeconds(0.3f);
    EXPECT_EQ(shake.amplitude, 0) << "each shake lasts its shakeTimer";
    // The first shake ended after its shakeTimer of 0.2 seconds. This brings the time to about
    // 1.1, inside the second one, which starts after the shakeTimerRepeat of 1 and lasts until
    // about 1.2.
    hub.RunSeconds(0.8f);
    EXPECT_GT(shake.amplitude, 0) << "and comes again";
    EXPECT_GE(CountActive("flesh_little"), 2u) << "a bit every quarter of a second, each lasting a moment";
    for (const PooledParticle& bit : FindAll<PooledParticle>()) {
        if (bit.Object().name != "flesh_little") continue;
        EXPECT_LE(Distance(bit.Position(), hub.speaker->Position()), 1.5f);
    }
}

TEST(DialogueTest, EachActionOfTheTableActs) {
    struct Row {
        const char* name;
        std::function<bool(TalkingHub& hub)> acted;
    };
    const Row rows[] = {
        {"EndDialogue",
         [](TalkingHub& hub) {
             hub.RunFrames(2);
             return !hub.system.isDialoguePlaying;
         }},
        {"SpawnGems",
         [](TalkingHub& hub) {
             // The 5 gems come as one medium and one small piece, worth 4 and 1. Pieces and wipe
             // are read before the next frame, because that frame removes the speaker whose
             // position is needed.
             const bool paid = CountActive("gem_small") == 1 && CountActive("gem_medium") == 1;
             const bool wiped = IsWipingAt(hub.speaker->Position());
             hub.RunFrames(1);
             return paid && wiped && !hub.speaker;
         }},
        {"TrueEnding", [](TalkingHub& hub) { return IsWipingAt(hub.speaker->Position()); }},
        {"GiveSample",
         [](TalkingHub& hub) {
             // The sample appears at its template's own position, not at the speaker's.
             return hub.Object("a_sample").IsActive() && hub.Object("a_sample").Position() == Vec2{1, 2} &&
                    PlagueMutationAlert::sample->anim->IsEnabled();
         }},
        {"ShowPlagueAlert", [](TalkingHub&) { return PlagueMutationAlert::instance->anim->IsEnabled(); }},
        {"ReloadCoffin", [](TalkingHub&) { return CoffinHandler::instance->DEBUG_ForceReset; }},
        {"FirstKingDialogue",
         [](TalkingHub&) { return Preferences::GetInt(SaveKeys::kingFirstDialogue) == 1; }},
        {"ResetGame",
         [](TalkingHub& hub) {
             // The old manager is kept for comparison: after the reset there has to be one again,
             // and a different one.
             const Ref<GameManager> before = GameManager::instance;
             hub.RunFrames(2);
             return GameManager::instance && GameManager::instance != before;
         }},
    };
    for (const Row& row : rows) {
        // Each row gets a new hub, since an action may take the speaker away or rebuild the scene.
        // The greeting is started first so that EndDialogue has something to end.
        TalkingHub hub("giver");
        hub.speaker->gemsToSpawn = 5;
        hub.speaker->ForceCall(&hub.Data("greeting"));
        hub.system.CallFunction(row.name);
        EXPECT_TRUE(row.acted(hub)) << row.name;
    }
}

TEST(DialogueTest, ConditionsReadCountersAndSaveAMissingOneAsZero) {
    struct Case {
        int deaths;
        int talked;
        bool chosen;
    };
    TalkingHub hub;
    DialogueTrigger& trigger = *hub.speaker;
    // Without random dialogues to fall back on, a null result means that the conditions failed.
    trigger.randomDialogues.clear();
    trigger.checkableDialogues = {&hub.Data("vaccine_talk")};
    // More is strict, so 7 deaths do not pass a condition of 7 but 8 do. Both conditions must
    // hold, so 8 deaths fail once talkedAboutVaccine is 1.
    for (const Case& row : {Case{7, 0, false}, Case{8, 0, true}, Case{30, 0, true}, Case{8, 1, false}}) {
        Preferences::SetInt(SaveKeys::deathCounter, row.deaths);
        Preferences::SetInt(SaveKeys::talkedAboutVaccine, row.talked);
        EXPECT_EQ(trigger.CheckIfCanStartDialogue() != nullptr, row.chosen)
            << row.deaths << " " << row.talked;
    }

    trigger.checkableDialogues = {&hub.Data("untouched_key")};
    // Shows that the key is missing beforehand, without which the check after the call would prove
    // nothing.
    EXPECT_FALSE(Preferences::Has("neverSavedBefore"));
    EXPECT_EQ(trigger.CheckIfCanStartDialogue(), &hub.Data("untouched_key"));
    EXPECT_TRUE(Preferences::Has("neverSavedBefore"));

    trigger.checkableDialogues = {&hub.Data("untouched_keys")};
    // The missing firstNeverSaved reads as 0 where 1 is asked for, so the first condition fails.
    // The second is read all the same, which also saves its key.
    EXPECT_EQ(trigger.CheckIfCanStartDialogue(), nullptr);
    EXPECT_TRUE(Preferences::Has("secondNeverSaved")) << "read after the first condition failed";
}

TEST(DialogueTest, SomeoneWithNothingToSayLetsTheWorldGoOn) {
    TalkingHub hub("mute");
    EXPECT_TRUE(hub.gate.canTalk);
    // The zone offers a talk even when the speaker has nothing to say. The gate must not stay shut
    // then, as no dialogue would follow whose end could open it.
    hub.Talk();
    hub.RunFrames(2);
    EXPECT_FALSE(hub.system.isDialoguePlaying);
    EXPECT_FALSE(hub.gate.dialogueStarted);
}

// A stranger may come while the player lands beside it, hidden, and the landing takes the offer to talk away.
TEST(DialogueTest, APlayerWhoShowsInsideTheZoneMayTalk) {
    TalkingHub hub;
    // The player never leaves the zone here, so the offer has to follow his visibility while he
    // stands inside, not just the moment he enters.
    Player::instance->graphic->SetActive(false);
    hub.RunFrames(2);
    EXPECT_FALSE(hub.gate.canTalk);
    Player::instance->graphic->SetActive(true);
    hub.RunFrames(2);
    EXPECT_TRUE(hub.gate.canTalk);
    hub.Talk();
    EXPECT_TRUE(hub.system.isDialoguePlaying);
}

// Walking out, or the zone going away with the player in it, as an answered gate does.
TEST(DialogueTest, LeavingTheZoneTakesThePromptAway) {
    for (const bool zoneGoes : {false, true}) {
        TalkingHub hub;
        EXPECT_TRUE(hub.gate.canTalk);
        EXPECT_TRUE(hub.speaker->Get<TriggerDialogueOnRange>()->onDialogueTrigger);
        if (zoneGoes) {
            hub.speaker->Object().SetActive(false);
        } else {
            // The zone reaches 1.5 to each side of its middle, so a step of 3 leads well out of
            // it.
            Player::instance->PlaceAt(Player::instance->Position() + Vec2{3, 0});
        }
        hub.RunFrames(2);
        EXPECT_FALSE(hub.gate.canTalk) << zoneGoes;
        // Two marks have to go, the shared canTalk and the zone's own flag.
        EXPECT_FALSE(hub.speaker->Get<TriggerDialogueOnRange>()->onDialogueTrigger);
        hub.Talk();
        EXPECT_FALSE(hub.system.isDialoguePlaying);
    }
}

TEST(DialogueTest, PayingOutGemsTakesTheSpeakerAway) {
    TalkingHub hub;
    hub.speaker->SpawnGems();
    hub.RunFrames(1);
    EXPECT_TRUE(hub.speaker) << "nothing to pay";

    hub.speaker->gemsToSpawn = 11;
    hub.speaker->SpawnGems();
    // 11 is paid as 2 * 4 + 3 * 1: as many medium pieces as fit, and the rest in small ones.
    EXPECT_EQ(CountActive("gem_small"), 3u);
    EXPECT_EQ(CountActive("gem_medium"), 2u);
    EXPECT_EQ(CountActive("flesh_little"), 6u);
    hub.RunFrames(1);
    EXPECT_FALSE(hub.speaker);
}

TEST(DialogueTest, AZoneMaySpeakAsTheSceneStarts) {
    TalkingHub hub("opener");
    // The gate shuts during the onStartWait of 1 second too, before there is anything to read.
    EXPECT_TRUE(hub.gate.dialogueStarted) << "at once";
    EXPECT_FALSE(hub.system.isDialoguePlaying);
    hub.RunSeconds(1);
    EXPECT_TRUE(hub.system.isDialoguePlaying);
}

TEST(DialogueTest, AZoneMaySpeakOnceWhenAnEnemyIsDownToHalf) {
    TestGame game({.yaml = talkingEnemy});
    game.EnterQuietArena();
    Enemy& enemy = game.SpawnEnemy("bystander", Player::instance->Position() + Vec2{4, 1});
    // The zone lies 8 units from the player, far out of his reach, so only the enemy's health can
    // set it off.
    TriggerDialogueOnRange& zone =
        *game.Spawn("taunter", Player::instance->Position() + Vec2{-8, 0}).Get<TriggerDialogueOnRange>();
    zone.onHalfHPEnemy = &enemy;
    DialogueSystem& system = *DialogueSystem::instance;
    // Half of 10 is 5, so 6 leaves the zone silent and 5 itself already counts.
    enemy.hpMax = 10;
    enemy.hp = 6;
    game.RunSeconds(0.5f);
    EXPECT_FALSE(system.isDialoguePlaying);
    enemy.hp = 5;
    game.RunSeconds(0.5f);
    EXPECT_TRUE(system.isDialoguePlaying);
    system.EndDialogue();
    // The enemy's health is still at half, so the zone would speak again if it did not remember
    // having done so.
    game.RunSeconds(1);
    EXPECT_FALSE(system.isDialoguePlaying);
    EXPECT_FALSE(GameManager::instance->dialogueStarted);
    EXPECT_TRUE(zone.checked_) << "and never again";
}

TEST(DialogueTest, AnEnemyWithLastWordsLeavesItsGemsToTheSpeaker) {
    TestGame game({.yaml = talkingEnemy});
    game.EnterQuietArena();
    Enemy& enemy = game.SpawnEnemy("last_words", Player::instance->Position() + Vec2{3, 0.5f});
    enemy.Die(true);
    // No frame runs after the death, so the speaker has to be there at once, with the gems already
    // handed over to it.
    const DialogueTrigger* speaker = FindFirst<DialogueTrigger>();
    ASSERT_TRUE(speaker);
    EXPECT_GT(speaker->gemsToSpawn, 0);
    EXPECT_EQ(CountActive("gem_small") + CountActive("gem_medium"), 0u) << "the speaker pays, not the death";
}

TEST(DialogueTest, TalkingAgainKeepsOneSprayGoing) {
    TalkingHub hub("sprayer");
    hub.speaker->TriggerDialogue(0);
    hub.RunFrames(6);
    hub.speaker->TriggerDialogue(0);
    // Counted from the first call, bits at 0, 0.5, 1 and 1.5 seconds make four. A second spray
    // running beside the first would add as many again.
    hub.RunSeconds(1.8f);
    EXPECT_EQ(CountActive("spit"), 4u) << "one every half second";
}

TEST(DialogueTest, TheContentCheckRejectsBrokenDialogues) {
    // Adds the given fields to an otherwise sound record, so an error can come only from them. The
    // doubled braces are fmt's way of writing single ones.
    const auto errorsOf = [](std::string_view record) {
        return ContentErrors(
            fmt::format("records:\n  broken: {{type: DialogueData, dialogueLines: [{{dialogueText: "
                        "Hm.}}], {}}}\n",
                        record));
    };
    // One key and one checker stand against two values, so the lists cannot be paired up.
    EXPECT_THAT(
        errorsOf("requiresPlayerPref: [runs], requiresPlayerPref_IntValue: [1, 2], ifCheckers: [Equal]"),
        testing::ElementsAre(testing::HasSubstr("must be as many")));
    // The record names itself as answer A, a reference that resolves, so the missing B is the one
    // error left.
    EXPECT_THAT(errorsOf("waitAnswer: true, nextDialogueAnswerA: broken"),
                testing::ElementsAre(testing::HasSubstr("nextDialogueAnswerB")));
    EXPECT_THAT(errorsOf("dialogueCallback: Firstdeathdialogue"),
                testing::ElementsAre(testing::HasSubstr("'Firstdeathdialogue'")));
    // The same action passes once its name is written with its spaces.
    EXPECT_THAT(errorsOf("dialogueCallfront: First death dialogue"), testing::IsEmpty());
}

}  // namespace
