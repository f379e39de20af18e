/*
 * Tests the two shops that sell unlocks for clots, both of them UnlockObjectsList: the pedlar's at
 * instance and the prisoner's at weaponInstance. The fixture's tests call TryUnlock directly and
 * read the outcome from Stats, Preferences and the toast. The later ones take the lists of the
 * real content, compare them with what runs hold back, and buy through the dialogues with each
 * input device. A price is the initial cost plus the added cost for each entry already unlocked,
 * which by the content's figures makes 20, 30, 40 and so on.
 */
#include <ranges>

#include "core/GameManager.h"
#include "core/Stats.h"
#include "core/unlocks/AchievementHandler.h"
#include "core/unlocks/UnlockableSO.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/Dialogues/DialogueData.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/SaveKeys.h"
#include "interface/unlocks/UnlockObjectsList.h"
#include "items/ItemSO.h"
#include "items/drops/DropItemPickup.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"
#include "support/SoundWatch.h"
#include "support/TestGame.h"
#include "weapons/gun/WeaponSO.h"

namespace {

/// Five items of the test's own, on the pedlar's list.
class ClotsShop : public testing::Test, public TestGame {
protected:
    // TestGame is a base, so the game stands before shop and clots are bound to its objects. The
    // list takes the addresses of the fixture's own items, and tests tell them apart by index.
    ClotsShop() {
        for (int i = 0; i < std::ssize(items); ++i) items[i].itemName = fmt::format("TRINKET {}", i);
        shop.unlockables.assign({&items[0], &items[1], &items[2], &items[3], &items[4]});
    }

    // Writes the key that a sale writes, but with no price, toast or change of clots.
    void Unlock(const ItemSO& item) { Preferences::SetInt(SaveKeys::Unlocked(item.itemName), 1); }
    bool IsUnlocked(const ItemSO& item) const { return UnlockObjectsList::IsUnlocked(item); }

    std::array<ItemSO, 5> items;
    UnlockObjectsList& shop = *UnlockObjectsList::instance;
    // A reference to the live count. Setting it leaves the saved figure under SaveKeys::antiGems
    // as it was.
    int& clots = Stats::instance->antiGems;
};

TEST_F(ClotsShop, SellsTheFirstLockedEntryInListOrderForAPriceThatCountsEveryUnlock) {
    Unlock(items[0]);
    Unlock(items[3]);  // out of order, as by an earlier version of the list
    EXPECT_EQ(shop.GetUnlockedCount(), 2);
    // Entries 0 and 3 are taken, so the next price is 20 + 2 * 10 = 40, just what the player has.
    clots = 40;
    shop.TryUnlock();
    EXPECT_TRUE(IsUnlocked(items[1]));
    EXPECT_FALSE(IsUnlocked(items[2]));
    EXPECT_EQ(clots, 0);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::antiGems), 0);
    EXPECT_EQ(AchievementHandler::instance->aname->text, "TRINKET 1 UNLOCKED!");

    // With three unlocked, entry 2 costs 50 and leaves 60, which is the price of entry 4 once four
    // are unlocked. Entry 3 is passed over.
    clots = 110;
    shop.TryUnlock();
    EXPECT_TRUE(IsUnlocked(items[2]));
    EXPECT_EQ(clots, 60);
    shop.TryUnlock();
    EXPECT_TRUE(IsUnlocked(items[4]));
    EXPECT_EQ(clots, 0);
}

TEST_F(ClotsShop, SpendsNothingWithTooFewClotsOrNothingLeftToSell) {
    Unlock(items[0]);
    Unlock(items[1]);
    Preferences::SetInt(SaveKeys::antiGems, 39);
    // Two unlocked make a price of 40, so this is one clot short.
    clots = 39;
    shop.TryUnlock();
    EXPECT_EQ(shop.GetUnlockedCount(), 2);
    EXPECT_EQ(clots, 39);

    // Enough for five more sales, so from here on only the lack of goods can stop one: first
    // everything is sold, then the list is empty.
    clots = 1000;
    for (const ItemSO& item : items) Unlock(item);
    shop.TryUnlock();
    shop.unlockables.clear();
    shop.TryUnlock();
    EXPECT_EQ(clots, 1000);
    // The 1000 clots were never saved, so a saved 39 shows that a refused sale writes nothing.
    EXPECT_EQ(Preferences::GetInt(SaveKeys::antiGems), 39);
}

TEST_F(ClotsShop, EachPriceTokenShowsTheNextPriceOfItsOwnListInRed) {
    // Different costs keep the sellers apart: 20 + 2 * 10 = 40 here, 50 + 1 * 5 = 55 for the
    // prisoner.
    shop.antigemsInitialCost = 20;
    shop.antigemsAddCost = 10;
    Unlock(items[0]);
    Unlock(items[2]);
    UnlockObjectsList& prisoner = *UnlockObjectsList::weaponInstance;
    prisoner.antigemsInitialCost = 50;
    prisoner.antigemsAddCost = 5;
    Preferences::SetInt(
        SaveKeys::Unlocked(dynamic_cast<const WeaponSO&>(*prisoner.unlockables[1]).weaponName), 1);
    EXPECT_EQ(DialogueSystem::FormatSpecialTags("#antigems clots, #antigems again; a gun #atigemsweapon."),
              "<color=red>40</color> clots, <color=red>40</color> again; a gun <color=red>55</color>.");
}

TEST_F(ClotsShop, ItemsAndGunsGetTheirRunsKeyAndAnythingElseItsOwnFlagAndToast) {
    WeaponSO gun;
    gun.weaponName = "BLUNT INSTRUMENT";
    gun.weaponSprite = &Find<Sprite>("gem_small_0");
    // A plain UnlockableSO keeps its flag under the key it names itself and takes its toast from
    // achievementName.
    UnlockableSO feat;
    feat.playerPrefUnlocked = "bluntFeat";
    feat.achievementName = "BLUNT";
    shop.unlockables.assign({&gun, &feat});
    // Covers exactly two sales from nothing unlocked, 20 + 30.
    clots = 50;
    shop.TryUnlock();
    EXPECT_EQ(Preferences::GetInt(SaveKeys::Unlocked(gun.weaponName)), 1);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::Bought(gun.weaponName)), 0)
        << "the loadout's purchase is another";
    EXPECT_EQ(AchievementHandler::instance->aname->text, "BLUNT INSTRUMENT UNLOCKED!");
    EXPECT_EQ(AchievementHandler::instance->adescr->text, "You will find it in your runs.");
    EXPECT_EQ(AchievementHandler::instance->icon->sprite, gun.weaponSprite);
    RunSeconds(5);
    shop.TryUnlock();
    EXPECT_TRUE(feat.IsUnlocked());
    RunFrames(2);
    EXPECT_EQ(AchievementHandler::instance->aname->text, "BLUNT");
}

TEST_F(ClotsShop, ASaleIsSeenAndHeardAndThePrisonerBringsItUp) {
    UnlockObjectsList& prisoner = *UnlockObjectsList::weaponInstance;
    // If both names led to one seller, the checks below could pass without the second doing
    // anything.
    ASSERT_NE(&prisoner, &shop);
    const SoundWatch sounds;
    clots = 1000;
    shop.TryUnlock();
    prisoner.TryUnlock();
    RunFrames(1);
    EXPECT_TRUE(shop.particleFXUnlock->IsActive());
    EXPECT_TRUE(prisoner.particleFXUnlock->IsActive());
    EXPECT_THAT(sounds.names, testing::IsSupersetOf({shop.audioClip->name, prisoner.audioClip->name}));
    EXPECT_EQ(prisoner.anim->CurrentClip()->name, "prisoneer_puke");
    RunSeconds(3);
    EXPECT_EQ(prisoner.anim->CurrentClip()->name, "prisoneer_idle");
    EXPECT_FALSE(prisoner.particleFXUnlock->IsActive());
}

/// The lists sell what runs hold back until it is unlocked, and nothing else.
TEST(ClotsLists, HoldWhatRunsKeepBackAndWhatTheyUnlockTurnsUpInRuns) {
    TestGame game;
    const auto items = UnlockObjectsList::instance->unlockables;
    const auto guns = UnlockObjectsList::weaponInstance->unlockables;
    std::vector<const UnlockableSO*> keptItems, keptGuns;
    for (const ItemSO* item : ItemSelection::instance->extraItems)
        if (item->mustBeUnlocked) keptItems.push_back(item);
    for (const WeaponSO* gun : DropItemPickup::instance->extraWeapons)
        if (gun->mustBeUnlocked) keptGuns.push_back(gun);
    // Fails both ways: for an entry that no run holds back, and for one that is held back but not
    // on sale.
    EXPECT_THAT(items, testing::UnorderedElementsAreArray(keptItems));
    EXPECT_THAT(guns, testing::UnorderedElementsAreArray(keptGuns));
    // Cheap and plain come first, so that the first clots buy something a newcomer can use.
    EXPECT_TRUE(std::ranges::is_sorted(items, {},
                                       [](auto* item) { return dynamic_cast<const ItemSO*>(item)->price; }));
    EXPECT_TRUE(std::ranges::is_sorted(
        guns, {}, [](auto* gun) { return dynamic_cast<const WeaponSO*>(gun)->antigemsPileCost; }));

    // Pays for the first entry of each list at 20 apiece. Each seller counts his own sales, so the
    // first sale does not raise the second price.
    Stats::instance->antiGems = 50;
    UnlockObjectsList::instance->TryUnlock();
    UnlockObjectsList::weaponInstance->TryUnlock();
    const auto* item = dynamic_cast<const ItemSO*>(items.front());
    const auto* gun = dynamic_cast<const WeaponSO*>(guns.front());
    const auto* lockedItem = dynamic_cast<const ItemSO*>(items.back());

    game.EnterQuietArena();
    ItemSelection& shop = *ItemSelection::instance;
    // With the usual pull emptied, the shop can draw on just one unlocked and one locked item, so
    // a missing lock check would soon show.
    shop.allItemsPull = {};
    shop.extraItems = {item, lockedItem};
    shop.OpenShop();
    std::set<const ItemSO*> offered;
    for (int draw = 0; draw < 50; ++draw, shop.Roll())
        for (const auto& slot : shop.itemSelectables) offered.insert(slot->reference);
    EXPECT_TRUE(offered.contains(item));
    EXPECT_FALSE(offered.contains(lockedItem));

    int rolled = 0;
    // Rolls are random and one alone proves nothing, so 200 are made and at least one must give
    // the gun just sold.
    for (int roll = 0; roll < 200; ++roll) rolled += DropItemPickup::instance->RollWeapon() == gun;
    EXPECT_GT(rolled, 0);
    for (const UnlockableSO* locked : guns | std::views::drop(1))
        for (int roll = 0; roll < 200; ++roll) ASSERT_NE(DropItemPickup::instance->RollWeapon(), locked);
}

enum class Device { Keyboard, Gamepad, Pointer };

/// A player with some clots and one device, who has met both sellers before.
class Customer : public TestGame {
public:
    explicit Customer(Device device)
        : TestGame({.preferences = {{"pedlarMet", 1}, {"prisonerMet", 1}}}), device(device) {
        Wake();
        Stats::instance->antiGems = 100;
    }

    /// Walks up to the seller and hears him out, to his question.
    void Approach(const UnlockObjectsList& seller) {
        // Puts the player inside the seller's zone. The frames after it let the zone notice him
        // and raise canTalk, without which the talk key has no effect.
        Player::instance->PlaceAt(seller.Position() + Vec2{-0.95f, 0.5f});
        RunFrames(2);
        // An ASSERT in a helper returns from that helper alone, and the calling test goes on with
        // its next line.
        ASSERT_TRUE(GameManager::instance->canTalk);
        if (device == Device::Keyboard) Tap(Key::E);
        if (device == Device::Gamepad) Tap(GamepadButton::West);
        if (device == Device::Pointer) DialogueSystem::instance->StartTalking();  // what the talk button does
        RunFrames(2);
        ASSERT_TRUE(system.isDialoguePlaying);
        ConfirmUntil([&] { return system.isWaitingAnswer; });
        RunSeconds(0.7f);
    }

    // Needs the question open, as Approach leaves it. Yes is in focus at first, so keys and
    // gamepad take a step only for a no, while the pointer clicks the wanted answer itself.
    void Answer(bool yes) {
        if (device == Device::Pointer) {
            Click(Canvas::ToScreen(Object(yes ? "answer_a" : "answer_b").Position()));
        } else {
            if (!yes) device == Device::Keyboard ? Tap(Key::D) : Tap(GamepadButton::DpadRight);
            RunSeconds(0.3f);
            device == Device::Keyboard ? Tap(Key::Space) : Tap(GamepadButton::South);
        }
        RunFrames(2);
    }

    // The condition is asked before the first press, so a state already reached costs none. After
    // 12 presses the helper fails instead of looping for ever. The wait of 0.55 seconds outlasts
    // the half second that must lie between confirms.
    void ConfirmUntil(const std::function<bool()>& done) {
        for (int confirms = 0; !done(); ++confirms) {
            ASSERT_LT(confirms, 12) << "the dialogue does not get there";
            RunSeconds(0.55f);
            if (device == Device::Keyboard) Tap(Key::Space);
            if (device == Device::Gamepad) Tap(GamepadButton::South);
            if (device == Device::Pointer) Click({640, 600});
            RunFrames(2);
        }
    }

    void HearOut() {
        ConfirmUntil([&] { return !system.isDialoguePlaying; });
    }

    const DialogueData* Saying() const { return system.currentDialogueData; }

    DialogueSystem& system = *DialogueSystem::instance;
    Device device;
};

TEST(ClotsSellers, EachDeviceAloneCanBuyFromBothAndHearTheirAnswers) {
    for (const Device device : {Device::Keyboard, Device::Gamepad, Device::Pointer}) {
        SCOPED_TRACE(static_cast<int>(device));
        // Each device gets a new game, so both sellers begin with nothing sold and ask 20 again.
        Customer customer(device);
        for (UnlockObjectsList* seller :
             {UnlockObjectsList::instance.Get(), UnlockObjectsList::weaponInstance.Get()}) {
            SCOPED_TRACE(seller->Object().name);
            const int clots = Stats::instance->antiGems;
            customer.Approach(*seller);
            EXPECT_THAT(customer.system.dialogueText->text, testing::HasSubstr("<color=red>20</color>"));
            customer.Answer(false);
            customer.HearOut();
            EXPECT_EQ(seller->GetUnlockedCount(), 0);

            customer.Approach(*seller);
            customer.Answer(true);
            customer.HearOut();
            EXPECT_EQ(seller->GetUnlockedCount(), 1);
            EXPECT_TRUE(UnlockObjectsList::IsUnlocked(*seller->unlockables.front()));
            EXPECT_EQ(Stats::instance->antiGems, clots - 20);
            EXPECT_FALSE(GameManager::instance->dialogueStarted);
            EXPECT_FALSE(Player::instance->talking);

            // One clot short of the second price, 20 + 10 = 30.
            Stats::instance->antiGems = 29;
            customer.Approach(*seller);
            EXPECT_THAT(customer.system.dialogueText->text, testing::HasSubstr("<color=red>30</color>"));
            customer.Answer(true);
            customer.ConfirmUntil([&] { return customer.Saying() == seller->noGems; });
            // The refusal is a further dialogue after the answer, and the gate has to stay shut
            // until it is heard out.
            EXPECT_TRUE(GameManager::instance->dialogueStarted);
            customer.HearOut();
            EXPECT_EQ(Stats::instance->antiGems, 29);
            EXPECT_FALSE(GameManager::instance->dialogueStarted);
            Stats::instance->antiGems = 100;
        }
    }
}

TEST(ClotsSellers, OneWhoHasSoldEverythingSaysSo) {
    Customer customer(Device::Keyboard);
    UnlockObjectsList& prisoner = *UnlockObjectsList::weaponInstance;
    for (const UnlockableSO* gun : prisoner.unlockables)
        Preferences::SetInt(SaveKeys::Unlocked(dynamic_cast<const WeaponSO&>(*gun).weaponName), 1);
    customer.Approach(prisoner);
    customer.Answer(true);
    customer.ConfirmUntil([&] { return customer.Saying() == prisoner.allUnlockedDialogue; });
    customer.HearOut();
    EXPECT_EQ(Stats::instance->antiGems, 100);
    EXPECT_FALSE(GameManager::instance->dialogueStarted);
}

TEST(ClotsLists, ASaleOutlastsTheLaunch) {
    // Declared before the games, so the folder outlives both of them.
    const TempFolder folder;
    const GameSetup setup{.preferences = {{SaveKeys::antiGems, 75}},
                          .options = {.preferencesFile = folder.path / "save"}};
    const UnlockableSO* sold = nullptr;
    {
        TestGame game(setup);
        sold = UnlockObjectsList::weaponInstance->unlockables.front();
        UnlockObjectsList::weaponInstance->TryUnlock();
    }
    // Gets the same file but no starting preferences, so 75 - 20 = 55 has to come from what the
    // first game saved.
    const TestGame nextLaunch({.options = setup.options});
    EXPECT_TRUE(UnlockObjectsList::IsUnlocked(*sold));
    EXPECT_EQ(Stats::instance->antiGems, 55);
    EXPECT_EQ(UnlockObjectsList::weaponInstance->NextPrice(), 30);
}

}  // namespace
