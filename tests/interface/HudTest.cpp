/*
 * Sets game state by hand, runs frames and reads back what the HUD's widgets show: bars, combo,
 * prompts, cooldown chips, wave strip, boss bars and floating numbers. The tests write to shared
 * singletons such as Player, Stats, Combo and GameManager, and the widgets pick the change up when
 * frames run, so an expectation on a widget comes after RunFrames or RunSeconds. Tests of run-time
 * widgets enter the quiet arena first, while the others stay in the hub.
 */
#include "core/GameManager.h"
#include "core/Stats.h"
#include "core/run/DifficultyHandler.h"
#include "core/run/LevelSO.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/SaveKeys.h"
#include "interface/hud/BossHPBar.h"
#include "interface/hud/Combo.h"
#include "interface/hud/CooldownImage.h"
#include "interface/hud/CooldownShow.h"
#include "interface/hud/CustomTextPickup.h"
#include "interface/hud/DamageIndicator.h"
#include "interface/hud/FillBars.h"
#include "interface/hud/KeepComponentEnabled.h"
#include "interface/hud/PhoenixRespawnBar.h"
#include "interface/hud/SegmentBars.h"
#include "interface/hud/WavesUI.h"
#include "interface/progression/PileHandler.h"
#include "items/shop/ItemSelection.h"
#include "playtest/AllocationCount.h"
#include "support/TestGame.h"

namespace {

// Counts direct children and skips the inactive ones, which stay in the list. That gives the
// number of pips, segments or chips on show rather than the number created.
std::ptrdiff_t ShownChildren(const SceneObject& parent) {
    return std::ranges::count_if(parent.Children(), &SceneObject::IsActive);
}

TEST(Hud, StaysAwayWhileTheCoffinIsClosedAndHasNoWavesInTheHub) {
    TestGame game;
    const FadeGroup& hud = game.Get<FadeGroup>("hud");
    game.AwaitWakeMenu();
    EXPECT_EQ(hud.alpha, 0);
    game.Wake();
    game.RunSeconds(1);
    EXPECT_EQ(hud.alpha, 1);
    EXPECT_FALSE(FindFirst<WavesUI>()->folder->IsActive());
}

// On a narrow screen a full menu's heading would cross the bars, dim as they are under it.
TEST(Hud, StepsAsideForAMenuOverTheWholeScreen) {
    // Opening and closing are plain function pointers, so the lambdas in the table capture nothing
    // and take the game as their argument.
    struct Menu {
        const char* name;
        bool inRun;  // rather than in the hub
        void (*open)(TestGame& game);
        void (*close)(TestGame& game);
    };
    const Menu menus[] = {
        {"pause", true, [](TestGame& game) { game.Tap(Key::Escape); },
         [](TestGame& game) { game.Tap(Key::Escape); }},
        {"the pile", false, [](TestGame&) { PileHandler::instance->OpenFolder(); },
         [](TestGame&) { PileHandler::instance->CloseFolder(); }},
    };
    for (const Menu& menu : menus) {
        SCOPED_TRACE(menu.name);
        // Each menu gets a game of its own, because one is opened in a run and the other in the
        // hub.
        TestGame game;
        const FadeGroup& hud = game.Get<FadeGroup>("hud");
        game.AwaitWakeMenu();
        game.Wake();
        if (menu.inRun) game.EnterQuietArena();
        // Gives the HUD time to fade in fully, so that the later 0 can be put down to the menu.
        game.RunSeconds(1);
        ASSERT_EQ(hud.alpha, 1);
        menu.open(game);
        game.RunSeconds(1);
        EXPECT_EQ(hud.alpha, 0);
        menu.close(game);
        game.RunSeconds(1);
        EXPECT_EQ(hud.alpha, 1);
    }
}

TEST(Hud, KeepsTheDialoguesAndTheShopSwitchedOn) {
    TestGame game;
    ASSERT_NE(FindFirst<KeepComponentEnabled>(), nullptr);
    // Switches both off behind the keeper's back. A single frame has to be enough to bring them
    // back.
    DialogueSystem::instance->SetEnabled(false);
    ItemSelection::instance->SetEnabled(false);
    game.RunFrames();
    EXPECT_TRUE(DialogueSystem::instance->IsEnabled());
    EXPECT_TRUE(ItemSelection::instance->IsEnabled());
}

TEST(Hud, AChipCountsGameTimeAndThenClearsOnlyItsOwnFlag) {
    TestGame game;
    Stats& stats = *Stats::instance;
    CooldownShow& chips = *CooldownShow::instance;
    stats.jewerlyBombCooldown = stats.thunderCooldown = stats.droneCooldown = true;
    chips.AddJewerlyCooldown();
    // Taken before the two custom chips are added, while the jewerly chip is the one there is to
    // find.
    const Ref<CooldownImage> chip = FindFirst<CooldownImage>();
    chips.AddCustomCooldown(chips.thunders, 0, "Thunders");
    chips.AddCustomCooldown(chips.drone, 0, "nothing in particular");

    // With the time scale at 0, four seconds of frames leave this chip full, while the thunder
    // chip, given 0, still finishes and clears its flag.
    Time::SetScale(0);
    game.RunSeconds(4);
    EXPECT_EQ(chip->cooldownReduxImage->fill, 1);
    EXPECT_FALSE(stats.thunderCooldown);

    // Half the fill goes in 1.5 seconds, so the chip lasts three. The next 1.6 bring the total to
    // 3.1, just past its end.
    Time::SetScale(1);
    game.RunSeconds(1.5f);
    EXPECT_NEAR(chip->cooldownReduxImage->fill, 0.5f, 0.02f);
    EXPECT_TRUE(stats.jewerlyBombCooldown);
    game.RunSeconds(1.6f);
    EXPECT_FALSE(stats.jewerlyBombCooldown);
    // The third chip ran out under a name that belongs to no flag, so the drone's flag stays set
    // although no chip is left.
    EXPECT_TRUE(stats.droneCooldown);
    EXPECT_EQ(ShownChildren(chips.Object()), 0);
}

TEST(Hud, TheComboNeedsItsUpgradeAndThreeKills) {
    struct Case {
        int upgrade;
        float combo;
        const char* shown;
    };
    TestGame game;
    Combo& counter = *Combo::instance;
    // 2.9 is short of the three kills and shows nothing, 3 is the first value shown, and 7.5 is
    // cut down to 7 rather than rounded. Without the upgrade even 9 shows nothing and is set back
    // to 0.
    for (const Case& row : {Case{1, 2.9f, ""}, Case{1, 3, "3"}, Case{1, 7.5f, "7"}, Case{0, 9, ""}}) {
        Preferences::SetInt(SaveKeys::combo, row.upgrade);
        counter.combo = row.combo;
        game.RunFrames();
        EXPECT_EQ(counter.comboText->text, row.shown);
        // The text drops the fraction but the counter keeps it: 7.5 stays 7.5 while "7" is on
        // show.
        EXPECT_EQ(counter.combo, row.upgrade > 0 ? row.combo : 0);
    }
}

TEST(Hud, PromptsSuitThePlatformNeverMirrorAndGiveWayToDialogue) {
    for (const PlatformKind platform : {PlatformKind::Desktop, PlatformKind::Mobile}) {
        TestGame game({.options = {.machine = {.platform = platform}}});
        game.Wake();
        const Combo& overhead = *Combo::instance;
        const bool isMobile = platform == PlatformKind::Mobile;
        const SceneObject& prompt = isMobile ? *overhead.popupSpeakMobile : *overhead.popupSpeak;
        EXPECT_FALSE(prompt.IsActive());

        GameManager::instance->canTalk = true;
        // Walking left flips the player. The prompts and the combo text must keep a positive world
        // scale in x through that, or their words would read backwards.
        game.Press(Key::A);
        ASSERT_TRUE(Player::instance->flipped);
        EXPECT_EQ(overhead.popupSpeak->IsActive(), !isMobile);
        EXPECT_EQ(overhead.popupSpeakMobile->IsActive(), isMobile);
        EXPECT_GT(prompt.WorldPose().scale.x, 0);
        EXPECT_GT(overhead.comboText->Object().WorldPose().scale.x, 0);

        // canTalk is still true here, so it is the running dialogue alone that hides the prompt.
        GameManager::instance->dialogueStarted = true;
        game.RunFrames();
        EXPECT_FALSE(prompt.IsActive());
    }
}

TEST(Hud, BarsFollowThePlayer) {
    TestGame game({.preferences = {{SaveKeys::phoenixPact, 1}}});
    game.EnterQuietArena();
    Player& player = *Player::instance;
    const AmmoBar& ammo = *FindFirst<AmmoBar>();
    const PhoenixRespawnBar& phoenix = *FindFirst<PhoenixRespawnBar>();
    EXPECT_TRUE(phoenix.imag->IsEnabled());
    EXPECT_EQ(phoenix.imag->sprite, phoenix.filled);
    EXPECT_EQ(ShownChildren(*ammo.healthBarContainer), player.energyMax);

    // 7.6 health reads "08": a whole number, not cut down to 7, and padded to two digits. Two
    // energy leaves two pips, while the slots behind them still show the full magazine.
    player.hp = 7.6f;
    player.energy = 2;
    game.RunFrames();
    EXPECT_EQ(FindFirst<HealthBar_new>()->hps->text, "08/40");
    EXPECT_EQ(FindFirst<XPBar>()->level->text, "LV. 0");
    EXPECT_EQ(ShownChildren(*ammo.healthBarContainer), 2);
    EXPECT_EQ(ShownChildren(*ammo.slotContainer), player.energyMax);

    // Health below zero uses the pact up, and the icon goes from filled to empty within the frames
    // that follow.
    player.hp = -1;
    EXPECT_TRUE(game.RunUntil([&] { return phoenix.imag->sprite == phoenix.empty; }));
}

TEST(Hud, ALargeMagazineTradesItsPipsForTheGauge) {
    TestGame game;
    game.EnterQuietArena();
    // A boost of 40 makes the magazine too large for pips, so they are switched off and the gauge
    // is found in their place.
    Stats::instance->ammoBoost = 40;
    game.RunFrames(3);
    const Player& player = *Player::instance;
    EXPECT_FALSE(game.Object("ammo_pips").IsActive());
    ASSERT_TRUE(FindFirst<AmmoBar_New>());
    // The fill is energy divided by energyMax, so multiplying it back must give the energy. Both
    // are read after the boost has taken effect.
    EXPECT_NEAR(FindFirst<AmmoBar_New>()->fillImage->fill * player.energyMax, player.energy, 0.01f);
}

TEST(Hud, TheWaveStripKeepsFinishedWavesFull) {
    TestGame game;
    game.EnterQuietArena();
    WaveHandler& waves = *WaveHandler::instance;
    const WavesUI& strip = *FindFirst<WavesUI>();
    // Wave 1 at half its time gives three cases at once: wave 0 is behind and full, wave 1 is half
    // full in the current colour, and wave 2 is still transparent.
    waves.currentWave = 1;
    waves.waveTimer = DifficultyHandler::instance->waveTimer / 2.0f;
    game.RunFrames();
    EXPECT_TRUE(strip.folder->IsActive());
    EXPECT_EQ(strip.fills[0]->fill, 1);
    EXPECT_EQ(strip.fills[1]->fill, 0.5f);
    EXPECT_EQ(strip.fills[1]->color, strip.currentColor);
    EXPECT_EQ(strip.fills[2]->color.a, 0);
}

// The strip counts towards the difficulty's quota, but it is the level's that ends the wave.
TEST(Hud, TheWaveStripFillsAboutWhenEachWaveEnds) {
    TestGame game;
    DifficultyHandler& difficulty = *DifficultyHandler::instance;
    // The difficulty is not reset between levels: it rises after each wave, boss wave included, so
    // the second level is measured from where the first one ended.
    for (const LevelSO* level : WaveHandler::instance->levels) {
        for (int wave = 0; wave <= WaveHandler::bossWave; ++wave) {
            // The ratio may be off by 0.15 either way. A quota of 22 against a level's 20 gives
            // 1.1 and passes, while 24 gives 1.2 and fails.
            EXPECT_NEAR(difficulty.waveTimer / level->waveTime, 1, 0.15f) << level->name << ", wave " << wave;
            difficulty.IncreaseDifficulty(1);
        }
    }
}

TEST(Hud, ChangingNumbersAllocateNothingOnceWarm) {
    TestGame game({.preferences = {{SaveKeys::combo, 1}}});
    game.EnterQuietArena();
    const auto play = [&] {
        // Health runs over 20 to 39, energy over 1 to 5, the combo and gems over 0 to 119 and the
        // damage over 10 to 89, so the texts keep changing and the combo grows to three digits.
        for (int frame = 0; frame < 120; ++frame) {
            Player::instance->hp = 20.0f + frame % 20;
            Player::instance->energy = 1 + frame % 5;
            Combo::instance->combo = frame;
            Stats::instance->gems = frame;
            DamageIndicator::Show(DamageIndicator::Kind::Critical, 10 + frame % 80, {});
            game.RunFrames();
        }
    };
    // The first pass pays for whatever is made once and then kept. The second repeats the same
    // values, so an allocation counted there is one that play would go on making.
    play();
    const int64_t before = AllocationCount();
    play();
    EXPECT_EQ(AllocationCount() - before, 0);
}

TEST(Hud, BossesTakeTheBarsInOrderAndFreeThemByDying) {
    TestGame game;
    game.EnterQuietArena();
    // The order of spawning decides the bars: the first boss gets the main bar, the second the
    // other one, and the third finds both taken.
    Enemy& first = *game.Spawn("lamento", {-5, 3}).Get<Enemy>();
    Enemy& second = *game.Spawn("lamento", {0, 3}).Get<Enemy>();
    game.Spawn("lamento", {5, 3});
    game.RunSeconds(0.2f);
    BossHPBar& bar = *BossHPBar::instance;
    EXPECT_EQ(bar.enemy.Get(), &first);
    EXPECT_EQ(BossHPBar::secondInstance->enemy.Get(), &second);

    // The background trails the health. It is still full 0.4 seconds after the hit, and by 1.1
    // seconds it has come down to the new 0.8.
    first.hp = first.hpMax * 0.8f;
    game.RunSeconds(0.4f);
    EXPECT_EQ(bar.hpBackground->fill, 1);
    game.RunSeconds(0.7f);
    EXPECT_NEAR(bar.hpBackground->fill, 0.8f, 0.011f);

    Destroy(second.Object());
    game.RunFrames();
    // Offering a boss that already holds a bar must not give it the freed one as well. The third
    // boss, still alive, does not move into it either, so the second bar stays hidden.
    bar.AssociateBar(first);
    game.RunFrames();
    EXPECT_TRUE(bar.folder->IsActive());
    EXPECT_FALSE(BossHPBar::secondInstance->folder->IsActive());
}

TEST(Hud, EachDamageNumberLeavesNothingOfItsLookToTheNext) {
    using Kind = DamageIndicator::Kind;
    // The order matters, as each kind has something to leave behind: the critical its outline and
    // size, the hurt its colour, the heal its heart and slower animation. The plain hit comes last
    // and must show none of these.
    const std::pair<Kind, const char*> cases[] = {
        {Kind::Critical, "-14!"}, {Kind::Hurt, "-14"}, {Kind::Heal, "+14"}, {Kind::Hit, "-14"}};
    TestGame game;
    for (const auto& [kind, text] : cases) {
        const DamageIndicator& number = DamageIndicator::Show(kind, 14, {});
        game.RunFrames();
        EXPECT_EQ(number.text->text, text);
        EXPECT_EQ(number.outline->IsEnabled(), kind == Kind::Critical);
        EXPECT_EQ(number.Object().LocalScale().x > 1, kind == Kind::Critical);
        EXPECT_EQ(number.text->color == Color::white, kind != Kind::Hurt);
        EXPECT_EQ(number.heart->Object().IsActive(), kind == Kind::Heal);
        EXPECT_EQ(number.Get<Animator>()->speed < 1, kind == Kind::Heal);
        // Waits until this number has gone, so that the next Show can be handed the same object
        // again. The reference stays readable because the number is switched off, not destroyed.
        EXPECT_TRUE(game.RunUntil([&] { return !number.Object().IsActive(); }, 1));
    }
}

TEST(Hud, AFloatingTextShowsAndGoesBackToThePool) {
    TestGame game;
    GameManager::instance->ShowCustomText("IRON WILL!", {});
    game.RunFrames();
    EXPECT_EQ(FindFirst<CustomTextPickup>()->text->text, "IRON WILL!");
    game.RunSeconds(2);
    // Once back in the pool the text is inactive, and the search no longer finds it.
    EXPECT_FALSE(FindFirst<CustomTextPickup>());
}

TEST(Hud, SegmentedHealthTheDifficultyLabelAndFadedImagesKeepUp) {
    // One small template holds all three components, so that each can be driven by hand. The sign
    // serves two of them: the difficulty button writes its label, and the raycast component
    // watches its image's alpha.
    TestGame game({.yaml = R"(
templates:
  cap: {}
  segment: {}
  widgets:
    Canvas: {}
    Animator: {}
    HealthBarManager: {healthBarContainer: segments, healthSegmentFirstTemplate: cap, healthSegmentTemplate: segment}
    DifficultyButton: {animator: self, easy: calm, hard: angry, text: sign}
    RaycastOnlyOnVisible: {check: sign}
    children:
      segments: {}
      sign: {Box: {}, Label: {}, Image: {color: [bone, 0.1]}}
clips:
  calm: {length: 1}
  angry: {length: 1}
)"});
    const SceneObject& widgets = game.Spawn("widgets");
    const SceneObject& segments = *widgets.Find("segments");
    const SceneObject& sign = *widgets.Find("sign");
    game.RunFrames();
    EXPECT_EQ(sign.Get<Label>()->text, "NORMAL");
    // An alpha of 0.1 is too faint to catch the pointer, and the 0.2 set below is enough, so the
    // threshold lies between the two.
    EXPECT_FALSE(sign.Get<Image>()->catchesPointers);

    Player::instance->hp = 3.7f;
    GameManager::instance->ChangeDifficulty();
    sign.Get<Image>()->color.a = 0.2f;
    game.RunFrames();
    // 3.7 health makes three segments, as the fraction earns none. The first comes from the cap
    // template and the later ones from the plain one.
    EXPECT_EQ(ShownChildren(segments), 3);
    EXPECT_EQ(segments.Children()[0]->name, "cap");
    EXPECT_EQ(segments.Children()[1]->name, "segment");
    EXPECT_EQ(sign.Get<Label>()->text, "HARD");
    EXPECT_EQ(widgets.Get<Animator>()->CurrentClip()->name, "angry");
    EXPECT_TRUE(sign.Get<Image>()->catchesPointers);
}

}  // namespace
