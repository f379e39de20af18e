/*
 * Opens THE PILE, the hub's upgrade tree, and buys from it as a player would: select a node, then
 * hold the confirm for two seconds. PileGame writes the corpses, opens the folder and gives access
 * to the nodes. Prices and purchases live in Preferences, while PileHandler keeps its own count of
 * corpses, so a test that changes the stored number while the pile is open must call
 * UpdateCorpses. Time matters throughout, since steps have a cooldown and a hold adds up frame by
 * frame.
 */
#include "core/GameManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "interface/SaveKeys.h"
#include "interface/progression/PileHandler.h"
#include "interface/progression/PileUpgradeSelector.h"
#include "interface/progression/PlayerPrefsSO.h"
#include "support/TestGame.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The hub with THE PILE open, the stitched heart (100 corpses, a root) selected.
class PileGame : public TestGame {
public:
    explicit PileGame(int corpses, const GameSetup& setup = {}) : TestGame(setup) {
        // Written before the pile opens, so that it opens with this number already in place.
        Preferences::SetInt(SaveKeys::corpses, corpses);
        pile.OpenFolder();
        RunSeconds(0.5f);
    }

    PileUpgradeSelector& Node(std::string_view name) const { return Get<PileUpgradeSelector>(name); }
    // Needs a selected node, which opening the pile provides.
    PileUpgradeSelector& Selected() const { return *pile.currentOver; }
    /// The unlock button held down with the confirm key.
    void HoldConfirm(float seconds) {
        // The key is still down on return. A test that goes on to run more time goes on holding,
        // and it must release the key to begin a new hold.
        Hold(Key::Space);
        RunSeconds(seconds);
    }

    // Bound after the base constructor and before this class's own body, which already uses it to
    // open the folder.
    PileHandler& pile = *PileHandler::instance;
};

TEST(Pile, WritesEveryAbsentDefaultAtStart) {
    // Replaces the pile's list with two entries, one of them made up here with a default of 1, so
    // the value read back can have come from nowhere but that record.
    constexpr std::string_view given = R"(
records:
  given: {type: PlayerPrefsSO, playerPrefName: givenAtStart, defaultValue: 1}
scenes:
  test:
    pile:
      extends: pile
      children: {pile_menu: {PileHandler: {allUnlockables: [given, life_boost_1]}}}
)";
    {
        const TestWorld world(given);
        EXPECT_EQ(Preferences::GetInt("givenAtStart"), 1);
        EXPECT_TRUE(Preferences::Has(SaveKeys::lifeBoost1));
        EXPECT_TRUE(Preferences::Has(SaveKeys::corpses));
        EXPECT_TRUE(Preferences::Has(SaveKeys::allCorpses));
    }
    const TestGame game({.preferences = {{SaveKeys::combo, 1}}});
    // The combo was stored before the start, so the writing of defaults must pass it over, while
    // the pact was absent and gets its entry.
    EXPECT_EQ(Preferences::GetInt(SaveKeys::combo), 1) << "bought: kept";
    EXPECT_TRUE(Preferences::Has(SaveKeys::phoenixPact));
}

TEST(Pile, HoldingForTwoSecondsBuysWithExactlyThePriceAndActsAtOnce) {
    PileGame game(60);
    PileUpgradeSelector& heart = game.Selected();
    ASSERT_EQ(heart.myPrefs->playerPrefName, SaveKeys::lifeBoost1);
    ASSERT_EQ(heart.myPrefs->unlockableCost, 60);
    // Read before the purchase, which raises both by 5 on the spot, without a reload.
    const float hp = Player::instance->hp, hpMax = Player::instance->hpMax;
    game.HoldConfirm(1.9f);
    EXPECT_FALSE(heart.isUnlocked);
    EXPECT_GT(heart.backImage->Object().LocalScale().x, 1.18f);
    EXPECT_TRUE(game.pile.unlockEffect->IsEmitting());
    EXPECT_GT(game.pile.unlockEffect->Particles().size(), 20u) << "it grows to 100 a second";
    // The rate climbs from 10 to 100 over the two seconds. At 1.9 that is 10 + 90 * 0.95 = 95.5,
    // and the tolerance of 2 allows for the frame it falls on.
    EXPECT_NEAR(game.pile.unlockEffect->rate, 10 + 90 * 1.9f / 2, 2);
    EXPECT_LT(Distance(game.pile.unlockEffect->Object().Position(), heart.Position()), 1);
    // Brings the hold to 2.05 seconds, just over the two that a purchase takes.
    game.RunSeconds(0.15f);
    EXPECT_TRUE(heart.isUnlocked);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::lifeBoost1), 1);
    // The price leaves both the stored number and the pile's own count: 60 - 60 = 0.
    EXPECT_EQ(Preferences::GetInt(SaveKeys::corpses), 0);
    EXPECT_EQ(game.pile.corpses, 0);
    EXPECT_EQ(Player::instance->hp, hp + 5);
    EXPECT_EQ(Player::instance->hpMax, hpMax + 5);
    EXPECT_FALSE(game.pile.unlockEffect->Object().IsActive());
    EXPECT_TRUE(game.pile.showAnimUnlock->IsActive());
    EXPECT_EQ(heart.backImage->Object().LocalScale().x, 0);

    game.RunSeconds(3);  // holding on buys nothing more
    EXPECT_EQ(Preferences::GetInt(SaveKeys::corpses), 0);
}

TEST(Pile, RefusesAHoldWithTooFewCorpsesOrAMissingPrerequisite) {
    // One corpse short of the price of 60.
    PileGame game(59);
    game.HoldConfirm(3);
    EXPECT_FALSE(game.Selected().isUnlocked);
    // The timer has not moved at all: a hold that cannot be paid for is refused from the start and
    // not at its end.
    EXPECT_EQ(game.Selected().unlockTimer, 0);

    Preferences::SetInt(SaveKeys::corpses, 1000);
    // The pile holds its own count and has to be told that the stored one changed.
    game.pile.UpdateCorpses();
    PileUpgradeSelector& spare = game.Node("life_boost_2");
    spare.SelectMe();
    // The confirm is still down from the hold above, so these three seconds would buy the node if
    // its missing prerequisite did not stop it.
    game.RunSeconds(3);
    EXPECT_FALSE(spare.isClickable);
    EXPECT_FALSE(spare.isUnlocked);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::corpses), 1000);
}

TEST(Pile, AReleaseStartsTheHoldAgainButAHoldThatMerelyStopsGoesOn) {
    PileGame game(500);
    PileUpgradeSelector& heart = game.Selected();
    game.HoldConfirm(1.9f);
    game.Release(Key::Space);
    game.RunFrames();
    EXPECT_EQ(heart.unlockTimer, 0);
    game.HoldConfirm(1.9f);
    // 1.9 and 1.9 seconds would be more than enough together, so the release in between must have
    // thrown the first part away.
    EXPECT_FALSE(heart.isUnlocked);
    game.Release(Key::Space);
    game.RunFrames();

    // Without the release callback, progress waits for the next hold, and the effect goes after 0.3 s.
    for (int frame = 0; frame < 114; ++frame) {
        // Called once a frame in place of the key. At 60 frames a second, 114 calls make 1.9
        // seconds of progress.
        game.pile.UnlockCurrent();
        game.RunFrames();
    }
    game.RunSeconds(0.5f);
    EXPECT_NEAR(heart.unlockTimer, 1.9f, 0.02f);
    EXPECT_FALSE(game.pile.unlockEffect->Object().IsActive());
    // Eight more frames add 0.13 seconds to the 1.9 that was kept, which makes 2.03 and completes
    // the purchase.
    for (int frame = 0; frame < 8; ++frame) {
        game.pile.UnlockCurrent();
        game.RunFrames();
    }
    EXPECT_TRUE(heart.isUnlocked);
}

TEST(Pile, ShowsTheHeapByLifetimeCorpses) {
    const PileGame game(0);
    const PileHandler& pile = game.pile;
    // Both sides of each limit. The limit itself still belongs to the smaller heap: 50 shows no
    // pile and 51 the little one, and the same goes for 300, 600 and 900.
    const struct {
        int corpses;
        const Sprite* shown;
    } cases[] = {{1, pile.noPile},       {50, pile.noPile},      {51, pile.littlePile},
                 {300, pile.littlePile}, {301, pile.mediumPile}, {600, pile.mediumPile},
                 {601, pile.bigPile},    {900, pile.bigPile},    {901, pile.full}};
    for (const auto& [corpses, shown] : cases)
        EXPECT_EQ(PileHandler::PileFor(pile, corpses), shown) << corpses;
}

TEST(Pile, StepsByDirectionWithTheLaterOfTwoOppositesAndByIdAround) {
    PileGame game(0);
    // Both keys are down in the same frame, with D pressed last, so the step goes right. They are
    // released before the next step, so that neither one repeats it.
    game.Hold(Key::A);
    game.Hold(Key::D);
    game.RunFrames();
    game.Release(Key::A);
    game.Release(Key::D);
    EXPECT_EQ(&game.Selected(), &game.Node("wave_of_renewal"));
    EXPECT_EQ(game.pile.currentLog, game.Node("wave_of_renewal").id);

    game.RunFrames(2);
    game.Tap(Key::DownArrow);  // within the cooldown
    EXPECT_EQ(&game.Selected(), &game.Node("wave_of_renewal"));
    // Outlasts the cooldown, so the same key that was ignored a moment ago now steps down to the
    // root.
    game.RunSeconds(0.3f);
    game.Tap(Key::DownArrow);
    EXPECT_EQ(&game.Selected(), &game.Node("life_boost_1"));
    game.RunSeconds(0.3f);
    game.Tap(Key::DownArrow);  // nothing lies below a root
    EXPECT_EQ(&game.Selected(), &game.Node("life_boost_1"));

    // SelectPile takes an offset and wraps around. One back from the root's id 0 gives 27, and two
    // on from 27 pass 0 and give 1, so the ids run from 0 to 27.
    game.pile.SelectPile(-1);
    EXPECT_EQ(game.Selected().id, 27);
    game.pile.SelectPile(2);
    EXPECT_EQ(game.Selected().id, 1);
}

TEST(Pile, AFlashOnAFlashStillEndsInTheNodesOwnLook) {
    PileGame game(0);
    PileUpgradeSelector& spare = game.Node("life_boost_2");
    spare.SelectMe();
    game.RunFrames();
    EXPECT_EQ(spare.icon->color, Color::white) << "flashing";
    // Starts the second flash while the icon is still white from the first. Had it taken that
    // white for the node's own colour, the node would stay white afterwards.
    spare.SelectMe();
    game.RunSeconds(0.3f);
    EXPECT_EQ(spare.icon->color, game.Node("wave_of_renewal").icon->color) << "grey, as it is not bought";
    EXPECT_NE(spare.myImage->color, Color::white);
    EXPECT_EQ(spare.icon->material, nullptr);
}

TEST(Pile, HoldsThePlayerWhileOpenAndClosesOnReload) {
    TestGame game;
    // Remembered rather than assumed, since closing must give back the earlier value, whichever it
    // was.
    const bool couldTalk = GameManager::instance->canTalk;
    PileHandler::instance->OpenFolder();
    game.RunSeconds(0.5f);
    EXPECT_TRUE(Player::instance->stopAllMovement);
    EXPECT_FALSE(GameManager::instance->canTalk);
    EXPECT_EQ(PileHandler::instance->backgroundGroup->alpha, 1);
    game.Tap(Key::R);
    game.RunSeconds(0.5f);
    EXPECT_FALSE(PileHandler::instance->folder->IsActive());
    EXPECT_FALSE(Player::instance->stopAllMovement);
    EXPECT_EQ(GameManager::instance->canTalk, couldTalk);
}

TEST(Pile, WaitsForTheConfirmThatOpenedItToBeLetGo) {
    TestGame game;
    Preferences::SetInt(SaveKeys::corpses, 100);
    game.Hold(Key::Space);
    game.RunFrames();
    PileHandler::instance->OpenFolder();
    // Longer than a purchase takes, and 100 corpses would pay for it, so the key that was down
    // before the opening is all that stands in the way.
    game.RunSeconds(3);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::lifeBoost1), 0);
    game.Release(Key::Space);
    game.RunFrames();
    // A new press after the release counts from zero, and 2.1 seconds of it are enough.
    game.Hold(Key::Space);
    game.RunSeconds(2.1f);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::lifeBoost1), 1);
}

TEST(Pile, TheKeeperOpensItAfterHisFirstWordsAndAfterSmallTalk) {
    TestGame game;
    game.Wake();
    Player::instance->PlaceAt(game.Object("pile_keeper").Position() + Vec2{0.5f, 0.2f});
    game.RunSeconds(0.5f);
    // Starts a talk and confirms up to eight lines, two seconds apart, until the pile opens. The
    // limit ends the loop if it does not, and the result then says so.
    const auto talkUntilOpen = [&] {
        game.Tap(Key::E);
        for (int line = 0; line < 8 && !PileHandler::instance->IsOpen(); ++line) {
            game.RunSeconds(2);
            game.Tap(Key::Space);
        }
        return PileHandler::instance->IsOpen();
    };
    ASSERT_TRUE(talkUntilOpen());
    EXPECT_EQ(Preferences::GetInt("pileKeeper_met"), 1);
    game.RunSeconds(0.5f);
    EXPECT_FALSE(GameManager::instance->canTalk) << "no talk behind the menu";
    game.Tap(Key::R);
    game.RunSeconds(1);
    ASSERT_FALSE(PileHandler::instance->IsOpen());
    // The player has not moved from the keeper's side. He has been met by now, so this second talk
    // is the small talk, and it must open the pile too.
    EXPECT_TRUE(talkUntilOpen());
    EXPECT_EQ(Preferences::GetInt("pileKeeper_met"), 1);
}

TEST(Pile, SellsToAKeyboardAGamepadOrAPointerAlone) {
    // Builds a new game for each device with the root bought or not, confirms that the second node
    // starts unbought, and returns its stored state after the input.
    const auto buyWith = [](int rootBought, const std::function<void(PileGame&)>& act) {
        PileGame game(1000, {.preferences = {{SaveKeys::lifeBoost1, rootBought}}});
        EXPECT_EQ(Preferences::GetInt(SaveKeys::waveOfRenewal), 0);
        act(game);
        return Preferences::GetInt(SaveKeys::waveOfRenewal);
    };
    const auto keyboard = [](PileGame& game) {
        // Steps right from the root to wave_of_renewal. With the root unbought the same hold buys
        // nothing.
        game.Tap(Key::D);
        game.HoldConfirm(2.2f);
    };
    EXPECT_EQ(buyWith(0, keyboard), 0) << "not before its root";
    EXPECT_EQ(buyWith(1, keyboard), 1);
    EXPECT_EQ(buyWith(1,
                      [](PileGame& game) {
                          game.Tap(GamepadButton::DpadRight);
                          game.Hold(GamepadButton::South);
                          game.RunSeconds(2.2f);
                      }),
              1);
    EXPECT_EQ(buyWith(1,
                      [](PileGame& game) {
                          const auto pixelOf = [&](std::string_view name) {
                              return Canvas::ToScreen(game.Object(name).Position());
                          };
                          game.Click(pixelOf("wave_of_renewal"));
                          game.RunSeconds(0.5f);
                          // Puts the pointer on the unlock button. The hold that follows names no
                          // position and so presses where the pointer was left.
                          game.Click(pixelOf("pile_unlock"));
                          game.Hold(MouseButton::Left);
                          game.RunSeconds(2.2f);
                      }),
              1);
}

TEST(Pile, RejectsATreeThatLeadsBackToItself) {
    // The first three nodes form a ring: first needs third, third needs second and second needs
    // first. The last one leans on the ring without being part of it, so three errors are expected
    // and not four.
    constexpr std::string_view loop = R"(
templates:
  looped_tree:
    Canvas: {}
    children:
      first: {extends: pile_node, PileUpgradeSelector: {myPrefs: combo, connectedBack: [third]}}
      second: {extends: pile_node, PileUpgradeSelector: {myPrefs: combo, connectedBack: [first]}}
      third: {extends: pile_node, PileUpgradeSelector: {myPrefs: combo, connectedBack: [second]}}
      apart: {extends: pile_node, PileUpgradeSelector: {myPrefs: combo, connectedBack: [first, second]}}
)";
    EXPECT_THAT(ContentErrors(loop),
                ElementsAre(HasSubstr("lead back"), HasSubstr("lead back"), HasSubstr("lead back")));
}

}  // namespace
