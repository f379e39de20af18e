/*
 * Plays the item shop and the bullet shop through real key presses, pad buttons and clicks, then
 * compares gems, slots, prices and player stats with worked numbers. ShopGame starts a game, opens
 * a shop with a set purse and turns one intent, such as buying, into the input of its one device.
 * After opening and after an input it waits for the shop to settle, because the next input is
 * aimed at where things then stand. Tests that need certain offers replace the item pools before
 * the shop opens.
 */
#include <set>

#include "core/GameManager.h"
#include "core/Stats.h"
#include "core/run/DifficultyHandler.h"
#include "core/run/LevelSO.h"
#include "core/run/WaveHandler.h"
#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "interface/SaveKeys.h"
#include "interface/endings/DeathScreen.h"
#include "items/drops/DropItemPickup.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"
#include "items/shop/ShopButtons.h"
#include "support/TestGame.h"
#include "weapons/gun/RechargerHelper.h"
#include "weapons/gun/Weapon.h"

namespace {

using ShopType = ItemSelection::CurrentShopType;

enum class Device { Keyboard, Gamepad, Mouse };

// Waited after opening and after each input. The shop holds the time scale at 0, so what settles
// here can't depend on scaled time.
constexpr float settlingSeconds = 0.6f;

/// A game in a quiet arena, and a customer with one device.
class ShopGame : public TestGame {
public:
    explicit ShopGame(Device device = Device::Keyboard, const EngineOptions& options = {})
        : TestGame({.preferences = {{SaveKeys::lockedReroll, 1}}, .options = options}), device(device) {
        EnterQuietArena();
    }

    ItemSelectable& Slot(int index) const { return *shop.itemSelectables[index]; }

    // The purse is overwritten, not topped up, and is set before the shop opens.
    void Open(ShopType type, int gems) {
        Stats::instance->gems = gems;
        type == ShopType::Bullet ? shop.OpenBulletShop() : shop.OpenShop();
        RunSeconds(settlingSeconds);
    }

    void GoLeft() {
        // Adding 4 modulo 5 steps back by one with a wrap: slot 0 leads to 4, and 4 to 3. The
        // mouse has to be told this neighbour, while the keys leave the choice to the shop.
        const ItemSelectable& neighbour = Slot((shop.currentSelected->shopNumb + 4) % 5);
        Use(Key::A, GamepadButton::DpadLeft, neighbour.Object());
    }

    void Buy() { Use(Key::Space, GamepadButton::South, Object("buy")); }
    void Reroll() { Use(Key::E, GamepadButton::West, RerollHandler::instance->Object()); }
    void Leave() { Use(Key::R, GamepadButton::East, ShopContinueHandler::instance->Object()); }

    void Lock() {
        // The selected slot must have a LockHandler among its children, as the result is
        // dereferenced unchecked.
        const LockHandler& lock = *shop.currentSelected->Object().GetInChildren<LockHandler>();
        Use(Key::F, GamepadButton::RightShoulder, lock.Object());
    }

    // Bound after the base class is constructed, so the game must have set ItemSelection::instance
    // by then.
    ItemSelection& shop = *ItemSelection::instance;

private:
    // Sends a single input, whichever device is set. The element matters to the mouse alone, which
    // clicks its canvas position converted to screen pixels.
    void Use(Key key, GamepadButton button, const SceneObject& element) {
        if (device == Device::Keyboard) Tap(key);
        if (device == Device::Gamepad) Tap(button);
        if (device == Device::Mouse) Click(Canvas::ToScreen(element.Position()));
        RunSeconds(settlingSeconds);
    }

    Device device;
};

TEST(Shop, EachDeviceAloneCanBrowseBuyLockRerollAndLeave) {
    for (const Device device : {Device::Keyboard, Device::Gamepad, Device::Mouse}) {
        SCOPED_TRACE(static_cast<int>(device));
        ShopGame game(device);
        // A reference, so later checks read the current purse rather than the 500 it starts with.
        const int& gems = Stats::instance->gems;
        game.Open(ShopType::PowerUp, 500);
        EXPECT_EQ(Time::Scale(), 0);

        game.GoLeft();
        ASSERT_EQ(game.shop.currentSelected.Get(), &game.Slot(4));
        EXPECT_THAT(game.shop.itemName->text, testing::StartsWith(game.Slot(4).reference->ShownName()));
        game.Buy();
        // The second press lands on a slot that is already sold and must charge nothing: the price
        // is taken from 500 once.
        game.Buy();
        const int left = 500 - game.Slot(4).price;
        EXPECT_EQ(gems, left);
        EXPECT_THAT(DeathScreen::instance->items, testing::ElementsAre(game.Slot(4).reference));

        game.GoLeft();
        game.Lock();
        ASSERT_TRUE(game.Slot(3).locked);
        const ItemSO* kept = game.Slot(3).reference;
        // Put on the locked slot by hand, to show that a lock keeps the curse as well as the item
        // through both rerolls.
        game.Slot(3).curse = Curse::RollInfectionBonusAndMalus();
        game.Reroll();
        game.Reroll();
        // The first reroll costs 7 and the second 16, so the price climbs within one visit.
        EXPECT_EQ(gems, left - 7 - 16);
        EXPECT_EQ(game.Slot(3).reference, kept);
        EXPECT_TRUE(game.Slot(3).curse);
        // Slot 4 was bought above. A reroll has to refill it and clear its sold mark.
        EXPECT_FALSE(game.Slot(4).sold);

        game.Leave();
        EXPECT_FALSE(game.shop.shopOpened);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST(Shop, EverySlotIsWhollyOnScreenAndClickableAtEveryShape) {
    for (const int width : {960, 1280, 1680}) {
        ShopGame game(Device::Mouse, {.width = width, .height = 720});
        game.Open(ShopType::PowerUp, 0);
        // The shop opens on slot 0 and no index follows itself, so a click that did nothing would
        // leave the wrong slot selected and fail.
        for (const int index : {2, 4, 1, 3, 0}) {
            const SceneObject& slot = game.Slot(index).Object();
            // Measured before the click, while the slot still stands where the previous choice
            // left it.
            const Rect bounds = BoundsOf(slot.Get<Box>()->Area(), slot.WorldPose());
            EXPECT_LT(Canvas::ToScreen(bounds.max).x, width);
            game.Click(Canvas::ToScreen(slot.Position()));
            game.RunSeconds(0.2f);
            EXPECT_EQ(game.shop.currentSelected->shopNumb, index);
            // A chosen slot moves to the middle of the canvas, so its x ends within one unit of 0.
            EXPECT_NEAR(slot.Position().x, 0, 1);
        }
    }
}

/// A label shrinks until anything fits, so the question is whether it had to go below small print.
bool Fits(Label& label) {
    constexpr float smallPrintLine = 36;  // canvas units
    // Counts written line breaks, not wrapped ones: text with two breaks has 3 lines and must be
    // at least 3 * 36 = 108 units tall.
    const auto lines = static_cast<float>(std::ranges::count(label.text, '\n') + 1);
    return label.TextSize().y >= lines * smallPrintLine;
}

TEST(Shop, EveryDescriptionFitsThePopUpAndEvenCursedTheNarrowestShop) {
    ShopGame game(Device::Keyboard, {.width = 960, .height = 720});
    game.Open(ShopType::PowerUp, 0);
    DropItemPickup& popUp = *DropItemPickup::instance;
    popUp.Open();
    game.RunSeconds(settlingSeconds);
    // The curse stays on the slot while the items are swapped below, so each shop description is
    // measured with the curse's extra lines.
    game.Slot(0).curse = Curse::RollInfectionBonusAndMalus();
    for (const ItemSO* item : GameContent().All<ItemSO>()) {
        game.Slot(0).reference = item;
        game.shop.Highlight(game.Slot(0));
        EXPECT_TRUE(Fits(*game.shop.itemDescription)) << item->itemName;
        // The pop-up gets the plain description, without the curse.
        popUp.descr->text = ItemSelection::DescriptionOf(*item);
        EXPECT_TRUE(Fits(*popUp.descr)) << item->itemName;
    }
}

TEST(Shop, PressesReachOnlyTheShopAndAHitStopDoesNotRestartTime) {
    ShopGame game;
    Player::instance->energy = 1;
    // The stop runs out during the settling wait inside Open. Its end must not set the scale back
    // to 1 while the shop holds it at 0.
    GameManager::instance->Freeze(0.1f);
    game.Open(ShopType::PowerUp, 0);
    EXPECT_EQ(Time::Scale(), 0);

    game.Buy();
    game.Reroll();
    EXPECT_EQ(Stats::instance->gems, 0);
    EXPECT_FALSE(game.Slot(0).sold);
    // The key that buys must not also make the player jump.
    EXPECT_LE(Player::instance->rb->velocity.y, 0.01f);
    game.Leave();
    // Likewise, the key that leaves must not start a recharge, which is why energy was set to a
    // known 1 at the start.
    EXPECT_FALSE(RechargerHelper::instance->recharging);
    EXPECT_EQ(Player::instance->energy, 1);
}

TEST(Shop, PricesRiseWithTheWavesAndACursedPurchaseInfects) {
    ShopGame game;
    ItemSO item;
    item.price = 10;
    // With a single item in the pool the price can vary only by the roll, not by the item.
    game.shop.allItemsPull = {&item};
    game.shop.extraItems = {};
    DifficultyHandler::instance->currentDifficulty = 2;
    GameManager::instance->difficulty = 2;
    Stats::instance->infection = 1;
    game.Open(ShopType::PowerUp, 100);
    std::set<int> prices;
    // Enough draws for both the full and the discounted price to turn up. The set drops repeats
    // and sorts, so the order of the draws doesn't matter.
    for (int draw = 0; draw < 200; ++draw) {
        game.shop.Roll();
        // One item can't be counted on to fill five slots, so a slot without a reference is
        // skipped.
        if (game.Slot(0).reference) prices.insert(game.Slot(0).price);
    }
    EXPECT_THAT(prices, testing::ElementsAre(11, 16));  // 13 on normal, and 9 with the discount
    EXPECT_EQ(RerollHandler::instance->FinalValue(), 13);

    game.RunSeconds(settlingSeconds);
    // A bonus of 0.06 and a malus of -0.05 must show up as +6% and -5% in the text, and the range
    // multiplier goes from 1 to 1.06.
    game.Slot(0).curse = Curse{{Curse::BonusAndMalus::Range, 0.06f}, {Curse::BonusAndMalus::Damage, -0.05f}};
    game.Buy();
    EXPECT_FLOAT_EQ(Stats::instance->infection, 1.03f);
    EXPECT_FLOAT_EQ(Stats::instance->rangeMultiplier, 1.06f);
    EXPECT_THAT(game.shop.extraName, testing::ElementsAre(" (INFECTED)"));
    EXPECT_THAT(game.shop.extraDes, testing::ElementsAre("\n\n<color=red>RANGE +6%\nDAMAGE -5%</color>"));
}

TEST(Shop, AnItemThatTakesMoreMaximumHealthThanIsLeftLeavesOne) {
    ShopGame game;
    game.shop.allItemsPull = {&game.Find<ItemSO>("autotomy")};
    game.shop.extraItems = {};
    Player& player = *Player::instance;
    // Six points are less than the item takes, so both values have to stop at 1 instead of
    // reaching 0 and killing the player.
    player.hp = player.hpMax = 6;
    game.Open(ShopType::PowerUp, 100);
    game.Buy();
    EXPECT_FALSE(player.isDead);
    EXPECT_EQ(player.hpMax, 1);
    EXPECT_EQ(player.hp, 1);
}

TEST(Shop, DrawsFollowLuckTheBuildAndTheUnlocks) {
    using enum ItemSO::Rarity;
    ShopGame game;
    std::array<ItemSO, 5> items;
    auto& [plain, suited, rare, epic, hidden] = items;
    suited.buildType = game.shop.currentBuildType;
    rare.rarity = Rare;
    epic.rarity = Epic;
    hidden.mustBeUnlocked = true;
    game.shop.allItemsPull = {&plain, &suited, &rare};
    game.shop.extraItems = {&epic, &hidden};
    Stats::instance->luckMulti = 0.3f;
    game.Open(ShopType::PowerUp, 0);

    constexpr int draws = 2000;
    std::map<const ItemSO*, float> shares;
    for (int draw = 0; draw < draws; ++draw) {
        game.shop.Roll();
        // Five slots in each of 2000 rolls add 0.2 / 2000 apiece, so the shares sum to 1.
        for (const auto& slot : game.shop.itemSelectables) shares[slot->reference] += 0.2f / draws;
    }
    EXPECT_NEAR(shares[&epic], 0.15f, 0.02f);
    EXPECT_NEAR(shares[&rare], 0.25f, 0.02f);
    // Epic and rare leave 0.6 for the two common items. The item of the current build leads by
    // 0.09 of the total, about 0.345 against 0.255.
    EXPECT_NEAR(shares[&suited] - shares[&plain], 0.6f * 0.15f, 0.03f);
    // Looking up an item that was never drawn inserts 0, so this holds without a prior entry.
    EXPECT_EQ(shares[&hidden], 0);
}

TEST(BulletShop, AnUpgradeCostsAFoundBulletAndEachSpareOneIsRecycledOnce) {
    ShopGame game;
    int& bullets = Player::instance->pickedUpBullets;
    bullets = 2;
    game.Open(ShopType::Bullet, 0);
    std::set<const ItemSO*> chains;
    // Compared by first tier, so two tiers of the same chain would count as one and miss the five.
    for (const auto& slot : game.shop.itemSelectables) chains.insert(slot->reference->tier1);
    EXPECT_EQ(chains.size(), 5u);

    // Two presses in quick succession, with no wait between them, must recycle one bullet: 2
    // becomes 1, for 9 gems.
    game.Tap(Key::R);
    game.Leave();
    EXPECT_EQ(bullets, 1);
    EXPECT_EQ(Stats::instance->gems, 9);
    // The bullet that is left brings up another bullet shop.
    ASSERT_TRUE(game.shop.shopOpened);

    game.RunSeconds(settlingSeconds);
    game.Buy();
    game.GoLeft();
    // The last bullet went on slot 0, so this second purchase must be refused.
    game.Buy();
    EXPECT_THAT(Weapon::instance->appliedBullets, testing::ElementsAre(game.Slot(0).reference));
    game.Leave();
    EXPECT_EQ(bullets, 0);
    EXPECT_EQ(Stats::instance->gems, 9);
    EXPECT_FALSE(game.shop.shopOpened);
}

TEST(Shop, AWaveEndsInThePopUpsThenTheShopThenABulletShopForEachBullet) {
    TestGame game;
    game.EnterWave();
    const ItemSelection& shop = *ItemSelection::instance;
    WaveHandler& waves = *WaveHandler::instance;
    Player::instance->untouchable = true;
    Player::instance->pickedUpBullets = 2;
    DropItemPickup& popUp = *DropItemPickup::instance;
    popUp.itemFound = 1;
    // A kill worth the level's whole wave time ends the wave in one call.
    waves.ApplyKill(waves.Level().waveTime);

    std::vector<std::string> screens;
    // Stops when the next wave begins, or when 60 seconds bring no screen at all.
    while (game.RunUntil([&] { return popUp.opened || shop.shopOpened || waves.currentWave > 0; }, 60) &&
           waves.currentWave == 0) {
        game.RunSeconds(1);
        if (popUp.opened) screens.emplace_back("chest");
        if (shop.shopOpened) screens.emplace_back(shop.currentShop == ShopType::Bullet ? "bullets" : "items");
        game.Tap(popUp.opened ? Key::Space : Key::R);
        game.RunSeconds(0.3f);
        // Ends the test if a screen refuses to close, where the loop would otherwise never finish.
        ASSERT_LT(screens.size(), 10u);
    }
    EXPECT_THAT(screens, testing::ElementsAre("chest", "items", "bullets", "bullets"));
    EXPECT_EQ(waves.currentWave, 1);
}

}  // namespace
