/*
 * Plays through what follows a boss: a mutation card is chosen, then a route node on the map, and
 * the node's kind changes the next stretch. One test lets the bot do it on keyboard and gamepad;
 * the fixture tests open the menu themselves and act by mouse, by key or by calling the card and
 * the map directly. The order is fixed: pick a card, confirm it, wait until the map takes input,
 * choose a node, wait for the menu to close. The last test checks that route content with no
 * certain way on is refused.
 */
#include "core/GameManager.h"
#include "core/Stats.h"
#include "core/route/MapHandler.h"
#include "core/run/DifficultyHandler.h"
#include "core/run/LevelSO.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "interface/SaveKeys.h"
#include "items/displays/ItemLayout.h"
#include "items/pickups/GemHandler.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"
#include "items/upgrades/MutationHandler.h"
#include "items/upgrades/MutationSelector.h"
#include "playtest/Playthrough.h"
#include "support/TestGame.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

using testing::ElementsAre;

namespace {

using MapType = MapHandler::MapType;

class Route : public testing::Test, public TestGame {
public:
    Route() {
        EnterQuietArena();
        gun.weapon = &Find<WeaponSO>("spine_rifle");  // it has no other forms, so the cards are upgrades
    }

    void ClickOn(const SceneObject& element) { Click(Canvas::ToScreen(element.Position())); }

    // The card has to be selected before the button confirms it. A failed ASSERT here leaves only
    // this helper, so the calling test carries on with its next line.
    void TakeCardAndAwaitMap(MutationSelector& card) {
        card.SelectMe();
        menu.SelectButton();
        ASSERT_TRUE(RunUntil([&] { return map.TakesInput(); }));
    }

    void AwaitClosing() {
        ASSERT_TRUE(RunUntil([&] { return !menu.folder->IsActive(); }));
    }

    // These references are bound after the TestGame base has been built and before the constructor
    // body runs, which is why the body can already use gun.
    MutationHandler& menu = *MutationHandler::instance;
    MapHandler& map = *MapHandler::instance;
    Weapon& gun = *Weapon::instance;
};

TEST(Bot, PicksAMutationAndARouteAfterABossAndMeetsWhatTheRouteHolds) {
    for (const Device device : {Device::Keyboard, Device::Gamepad}) {
        const LogWatch log;
        Playthrough game(GameContent(), {.device = device, .invulnerable = true});
        const WaveHandler& director = *WaveHandler::instance;
        // Lets the bot act frame by frame until an enemy is present, for at most 60 game seconds.
        // The result tells an arrival from a timeout.
        const auto playUntilAnEnemyComes = [&] {
            for (const float end = game.Seconds() + 60; director.enemies.empty() && game.Seconds() < end;) {
                game.bot.Act();
                game.RunFrame();
            }
            return !director.enemies.empty();
        };
        // Every node gets the same kind, so the expected route is known whichever one the bot
        // picks.
        for (const Ref<MapSelector>& node : MapHandler::instance->allSelectors)
            node->mapType = MapType::enemies;
        MutationHandler::instance->isWeaponPull = false;
        game.EnterWave({.wave = WaveHandler::bossWave});
        ASSERT_TRUE(playUntilAnEnemyComes());
        director.enemies.front()->Die(false);
        // Gives the dead boss a frame to leave the list; the next wait could otherwise end at once
        // on the old entry.
        game.RunFrame();

        ASSERT_TRUE(playUntilAnEnemyComes());
        EXPECT_EQ(director.currentWave, 0);
        EXPECT_EQ(Weapon::instance->appliedBullets.size(), 1);
        EXPECT_EQ(MapHandler::instance->currentType, MapType::enemies);
        // This route is expected to halve the number of enemies; the test of route kinds below
        // expects their health to be doubled.
        EXPECT_EQ(director.maxEnemiesPerWave, director.Level().maxEnemies / 2);
    }
}

TEST_F(Route, IsChosenWithTheMouseAndCannotBeChangedOnceTaken) {
    menu.OpenMutationMenu();
    // The short freeze runs out while the menu is open. A second later the time scale must still
    // be 0, so the end of the freeze may not start the game again behind the menu.
    GameManager::instance->Freeze(0.1f);
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    ClickOn(menu.selector_3->Object());
    ClickOn(Object("mutate"));
    EXPECT_THAT(ItemLayout::instance->addedBullets, ElementsAre(menu.selector_3->mutation));

    RunSeconds(2);
    MapSelector& wanted = Get<MapSelector>("first_left");
    MapSelector& beyond = Get<MapSelector>("second_left");
    wanted.mapType = MapType::treasure;
    ClickOn(wanted.Object());
    RunSeconds(0.5f);
    // The further node is clicked once before travel is pressed and once after; neither click may
    // move the choice away from the wanted node.
    ClickOn(beyond.Object());
    ClickOn(Object("travel"));
    ClickOn(beyond.Object());
    AwaitClosing();
    EXPECT_EQ(map.currentType, MapType::treasure);
    EXPECT_EQ(map.currentOver.Get(), &wanted);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Route, GivesOneMutationHoweverOftenConfirmIsPressedAndNoRouteWithIt) {
    // The same map and gun are used for both openings, so the number of the opening is also the
    // number of mutations expected in total.
    for (const size_t opening : {1, 2}) {
        const Ref<MapSelector> standing = map.currentOver;
        menu.OpenMutationMenu();
        Tap(Key::Space);
        EXPECT_TRUE(menu.choosing) << "no card is hovered yet";
        Tap(Key::D);
        // One press confirms the hovered card. The other nineteen must neither give another
        // mutation nor fall through to the map and pick a route.
        for (int press = 0; press < 20; ++press) Tap(Key::Space);
        EXPECT_EQ(gun.appliedBullets.size(), opening);
        EXPECT_EQ(map.currentOver, standing);
        EXPECT_FALSE(menu.playingCloseAnimation);
        ASSERT_TRUE(RunUntil([&] { return map.TakesInput(); }));
        Tap(Key::Space);
        AwaitClosing();
    }
}

TEST_F(Route, TintsTheHoveredCardsPictureAndKeepsItReadable) {
    menu.OpenMutationMenu();
    Tap(Key::D);
    int hovered = 0;
    for (const MutationSelector* card :
         {menu.selector_1.Get(), menu.selector_2.Get(), menu.selector_3.Get()}) {
        const Color tint = card->mutationImage->color;
        // A white tint marks a card that is not hovered; the count at the end makes sure that
        // exactly one card was tinted.
        if (tint == Color::white) continue;
        ++hovered;
        // A pure red leaves only one channel, and a dark picture's greys and reds run into one blot.
        EXPECT_GE(std::min(tint.g, tint.b), 0.4f);
        // Together the two bounds leave a band: (1, 0.5, 0.5) passes, (1, 0, 0) fails the first as
        // too dark, and (1, 0.8, 0.8) fails this one as too pale.
        EXPECT_GT(tint.r, std::max(tint.g, tint.b) + 0.3f);
    }
    EXPECT_EQ(hovered, 1);
}

TEST_F(Route, NeverOffersAHiddenNodeAndOutlastsItsOwnEnd) {
    Get<MapSelector>("first_right").isNull = true;
    for (int boss = 0; boss < 9; ++boss) {
        const Ref<MapSelector> standing = map.currentOver;
        menu.OpenMutationMenu();
        TakeCardAndAwaitMap(*menu.selector_1);
        // Each round steps through one more candidate than the round before, so the node finally
        // chosen varies while every candidate passed on the way is checked.
        for (int step = 0; step <= boss; ++step) {
            EXPECT_FALSE(map.current->isNull);
            // A node without onward connections is the end of the map, and from there the choice
            // has to start over at the first node.
            const Ref<MapSelector> from = standing->connectedToNext.empty() ? map.firstSelect : standing;
            EXPECT_THAT(from->connectedToNext, testing::Contains(map.current));
            map.AdvanceSelection(1);
        }
        map.SelectCurrent();
        AwaitClosing();
        // The loop counts from 0, so boss + 1 is the number of bosses beaten. The throne must be
        // reached exactly when that is a multiple of kingsLevel, which also holds after the map
        // has started over.
        EXPECT_EQ(map.currentOver->Object().name == "throne", (boss + 1) % WaveHandler::kingsLevel == 0);
    }
}

TEST_F(Route, OffersAGunItsOtherFormsOnceAndNeverTakesItAway) {
    const WeaponSO* plain = gun.weapon;
    // Two stand-alone records with just the bullets and sprite of the real gun. They live on this
    // stack frame, so the gun has to be given its own record back before the test ends.
    WeaponSO changeling, form;
    for (WeaponSO* record : {&changeling, &form}) {
        record->bulletsToShoot = plain->bulletsToShoot;
        record->weaponSprite = plain->weaponSprite;
    }
    const auto mutate = [&] {
        menu.OpenMutationMenu();
        TakeCardAndAwaitMap(*menu.selector_2);
        map.SelectCurrent();
        AwaitClosing();
    };
    gun.weapon = &changeling;
    mutate();
    EXPECT_EQ(gun.weapon, &changeling);
    EXPECT_EQ(gun.appliedBullets.size(), 1);

    // Both records list the same forms, with the plain gun in there twice. The middle card must
    // give the new form and leave the upgrades at 1; the next mutation must be an upgrade again,
    // not a change back.
    changeling.possibleMutations = form.possibleMutations = {plain, &form, plain};
    mutate();
    EXPECT_EQ(gun.weapon, &form);
    EXPECT_EQ(gun.appliedBullets.size(), 1);
    mutate();
    EXPECT_EQ(gun.appliedBullets.size(), 2);

    // With nothing left to deal, the menu must still open, lead to the map and close, leaving only
    // a warning and an unchanged gun.
    menu.mutationPull.clear();
    mutate();
    EXPECT_EQ(gun.appliedBullets.size(), 2);
    EXPECT_THAT(log.warnings, testing::Contains("La pull è vuota o non definita!"));
    gun.weapon = plain;
}

TEST_F(Route, DealsAViralCardAtLeastEveryOtherTimeAndRerollsOnce) {
    // Opens the menu anew without closing it and looks at the middle card; a punishment marks the
    // card as viral.
    const auto dealsViral = [&] {
        menu.OpenMutationMenu();
        return menu.selector_2->mutation->punishment != ItemSO::Punishment::None;
    };
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(dealsViral());
    Preferences::SetInt(SaveKeys::viralShot, 1);
    // Writes the deals as a string such as "v-vv-v". It must hold a "-" and a "vv", so the viral
    // cards do not simply alternate, and no "--", so no two deals in a row go without one.
    std::string deals;
    for (int i = 0; i < 60; ++i) deals += dealsViral() ? 'v' : '-';
    EXPECT_THAT(deals, testing::AllOf(testing::HasSubstr("vv"), testing::HasSubstr("-"),
                                      testing::Not(testing::HasSubstr("--"))));

    const auto rerolls = [&] {
        // The card is emptied by hand, so a reroll shows even if it happens to deal the same
        // mutation again.
        menu.selector_1->mutation = nullptr;
        Tap(Key::E);
        return menu.selector_1->mutation != nullptr;
    };
    EXPECT_FALSE(rerolls());
    Preferences::SetInt(SaveKeys::perpetualMutation, 1);
    // The menu is opened again after the unlock is saved, and this opening allows one reroll; the
    // second attempt must leave the card empty.
    menu.OpenMutationMenu();
    EXPECT_TRUE(rerolls());
    EXPECT_FALSE(rerolls());
}

TEST_F(Route, ChangesEnemiesAndShopsByItsKind) {
    struct Sample {
        float health = 0, rest = 0, progress = 0, gems = 0, rareOffers = 0;
    };
    // Sets the route's kind, then kills one enemy and rolls the shop, collecting the figures the
    // kind may change. Each kind goes through the same steps, so the samples can be compared with
    // the normal one.
    const auto sampleOn = [&](MapType type) {
        map.currentType = type;
        Sample sample;
        // Seeded before the spawn and again before the attack ends, so random draws match between
        // the samples and the differences come from the route.
        Random::Seed(1);
        Enemy& enemy = SpawnEnemy("lamento", {0, 2});
        sample.health = enemy.hpMax;
        Random::Seed(1);
        enemy.EndAttack();
        sample.rest = enemy.fatigue;
        enemy.Die(true);
        // Takes what the kill added to the wave timer and sets the timer to 0, so the next sample
        // does not include it.
        sample.progress = std::exchange(WaveHandler::instance->waveTimer, 0);
        for (GemHandler& gem : FindAll<GemHandler>()) {
            sample.gems += gem.count;
            // Switched off once counted, so that these gems are not added to the next sample as
            // well.
            gem.Object().SetActive(false);
        }
        ItemSelection& shop = *ItemSelection::instance;
        for (int roll = 0; roll < 200; ++roll) {
            shop.Roll();
            for (const auto& slot : shop.itemSelectables)
                sample.rareOffers += slot->reference->rarity != ItemSO::Rarity::Common;
        }
        return sample;
    };
    gun.canShoot = false;
    DifficultyHandler::instance->currentDifficulty = 200;  // a bounty too large for rounding to matter
    const Sample normal = sampleOn(MapType::Normal);
    const Sample enemies = sampleOn(MapType::enemies);
    const Sample treasure = sampleOn(MapType::treasure);
    EXPECT_FLOAT_EQ(enemies.health, normal.health * 2);
    EXPECT_FLOAT_EQ(enemies.progress, normal.progress + 0.5f);
    EXPECT_FLOAT_EQ(treasure.rest, normal.rest * 0.8f);
    // Seventy more over 200 rolls is 0.35 per roll. The wide margin allows for chance, as the shop
    // is compared by counts and not by equal draws.
    EXPECT_NEAR(treasure.rareOffers - normal.rareOffers, 70, 40);
    EXPECT_NEAR(sampleOn(MapType::gem).gems / normal.gems, 1.2f, 0.03f);
}

// The fork has a single way on, and that node may be hidden with a chance of 0.1, so a run could
// be left with no route. Exactly one content error is expected.
TEST(RouteMap, IsRefusedWhenEveryWayOnMayBeHidden) {
    EXPECT_THAT(ContentErrors(R"(
templates:
  risky:
    children:
      fork: {extends: route_node, MapSelector: {connectedToNext: [shy]}}
      shy: {extends: route_node, MapSelector: {connectedTo: [fork], chanceOfBeingNull: 0.1}}
)"),
                ElementsAre(testing::HasSubstr("never be hidden")));
}

}  // namespace
