/*
 * Plays through what enemies and waves leave behind: hearts, bullets, chests with guns or items,
 * and the pop-up that offers an item. The fixture swaps in a mask of its own, whose name decides
 * what a chest holds, and tests force chances and counters through the shared stats and game
 * manager before they spawn, kill or press. Frames or seconds are then run so that physics,
 * pickups and timers act before the results are read. The last test builds its own game to follow
 * the order of events after a wave.
 */
#include "core/GameLayers.h"
#include "core/GameManager.h"
#include "core/run/WaveHandler.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "interface/SaveKeys.h"
#include "interface/endings/DeathScreen.h"
#include "items/displays/ItemLayout.h"
#include "items/drops/DropBehaviour.h"
#include "items/drops/DropChestBehaviour.h"
#include "items/drops/DropItemPickup.h"
#include "items/shop/ItemSelection.h"
#include "player/MaskNames.h"
#include "player/PlayerSO.h"
#include "support/TargetRange.h"
#include "weapons/gun/WeaponSO.h"

namespace {

/// A mask that the test may change: it looks like the one worn, and regenerates nothing.
void Wear(PlayerSO& mask) {
    // The exchange puts the new mask on the player and hands back the old one, from which the
    // clips and the ability are then copied. The player keeps a pointer to the mask, so it must
    // live as long as the player uses it.
    const PlayerSO& worn = *std::exchange(Player::instance->character, &mask);
    for (const auto clip : {&PlayerSO::idle, &PlayerSO::move, &PlayerSO::jumpUp, &PlayerSO::jumpDown})
        mask.*clip = worn.*clip;
    mask.ability = worn.ability;
    // With all regeneration at zero, health moves just by what a test causes, so exact comparisons
    // hold even after seconds of play.
    mask.regenPerSecond = mask.regenPerLevel = Stats::instance->regenFlat = 0;
}

class Drops : public testing::Test, public TargetRange {
protected:
    Drops() { Wear(mask); }

    /// Under the squid's mask it holds a gun, and under the axolotl's an item.
    DropChestBehaviour& Chest(std::string_view maskName, Vec2 offset = {}) {
        // The name is set before the spawn and stays on the fixture's mask afterwards, so later
        // chests and kills in the same test go by it too.
        mask.maskName = maskName;
        return *SpawnPooled(Find<Template>("chest"), player.Position() + offset).Get<DropChestBehaviour>();
    }

    void TouchHeart() {
        // The heart appears at the origin and is then moved onto the player; the three frames let
        // the contact be noticed and handled.
        DropBehaviour::SpawnHeart({}).Object().SetPosition(player.Position());
        RunFrames(3);
    }

    PlayerSO mask;
    GameManager& game = *GameManager::instance;
    DropItemPickup& popUp = *DropItemPickup::instance;
    const WeaponSO& rifle = Find<WeaponSO>("spine_rifle");
    const WeaponSO& revolver = Find<WeaponSO>("revolver");
};

TEST_F(Drops, AHeartHealsAndFeedsItsItems) {
    // At 10 health the heart gives 7 and leaves the maximum alone. The last part of the test fills
    // the health first, and there the maximum rises by 2.
    player.hp = 10;
    stats.lifeAddHearts = 1;
    stats.directBandage = 2;
    stats.liveMeat = 1;
    const float most = player.hpMax;
    TouchHeart();
    EXPECT_EQ(player.hp, 17);
    EXPECT_EQ(player.hpMax, most);
    EXPECT_EQ(player.pickedUpBullets, 0);

    stats.ultraRegen = 1;
    stats.dropConversion = 1.5f;
    // One heart adds one to this counter, so the next touch makes it 20 and must unlock the
    // condor. The same touch heals nothing and pays gems instead, between 2 and 4.
    stats.pickedupHearts = 19;
    TouchHeart();
    EXPECT_EQ(player.hp, 17);
    EXPECT_THAT(stats.gems, testing::AnyOf(2, 3, 4));
    EXPECT_TRUE(Find<UnlockableSO>("unlock_condor").IsUnlocked());

    player.hp = most;
    TouchHeart();
    EXPECT_EQ(player.hpMax, most + 2);
}

TEST_F(Drops, EachHeartWeaponHurtsAnEnemyOnce) {
    Enemy& target = Target();
    RunSeconds(1);
    // Each item is switched on through its member pointer for one touch and then off again, so the
    // damage measured belongs to that item alone. Three seconds leave time for a second hit, which
    // would break the 0.5 tolerance.
    for (const auto& [item, damage] : {std::pair{&Stats::missileHeart, 10}, {&Stats::surgicalBroadcast, 8}}) {
        target.hp = targetHealth;
        stats.*item = 1;
        TouchHeart();
        stats.*item = 0;
        RunSeconds(3);
        EXPECT_NEAR(targetHealth - target.hp, damage, 0.5f);
    }
    target.hp = targetHealth;
    // The heart lies 1.5 units from the target when the ability is called on it. It must deal 8
    // damage and be used up, so no drop is left.
    DropBehaviour::SpawnHeart(target.Position() + Vec2{1.5f, 0}).CondorAbility();
    RunSeconds(1);
    EXPECT_NEAR(targetHealth - target.hp, 8, 0.5f);
    EXPECT_EQ(Count("drop"), 0);
}

TEST_F(Drops, HeartsDroppedAtGroundLevelComeToRestOnIt) {
    const Vec2 place = player.Position();
    // The hearts spawn where the player stands, so the player is switched off to keep them from
    // being picked up; all 40 must still exist at the end.
    player.Object().SetActive(false);
    for (int i = 0; i < 40; ++i) DropBehaviour::SpawnHeart(place);
    RunSeconds(6);
    EXPECT_EQ(Count("drop"), 40);
    for (const DropBehaviour& heart : FindAll<DropBehaviour>()) {
        // The centre must be outside the ground and have ground within 0.4 below it, which rules
        // out both a sunken heart and a floating one.
        EXPECT_FALSE(Physics::OverlapPoint(heart.Position(), Layers::ground));
        EXPECT_TRUE(Physics::Raycast(heart.Position(), {0, -1}, 0.4f, Layers::ground));
    }
}

TEST_F(Drops, ACapsuleLeavesABulletEvenInTheBodyOfAnOldHeart) {
    TouchHeart();
    // Values of -1 keep the kill from rolling a heart or a chest, so the capsule's bullet is what
    // gets picked up. The heart count must stay at the 1 from the touch above.
    stats.foundHearts = game.weaponDropPity = -1;
    Target("plague_capsule").Die(true);
    RunSeconds(5);
    EXPECT_EQ(player.pickedUpBullets, 1);
    EXPECT_EQ(stats.pickedupHearts, 1);
}

TEST_F(Drops, KillsRollHeartsAndMoveTheChestPity) {
    // The pity is set to before, and one kill must move it to after. The chests field is a running
    // total, because chests from earlier rows stay in place.
    struct Case {
        std::string_view mask;
        float before, after;
        int chests;
    };
    stats.foundHearts = 1;
    // The pity grows by 0.01 for the crow, 0.025 for the squid and 0.005 for the axolotl. At 1 a
    // chest is certain, and the pity falls back to -0.05 for the squid and 0 for the axolotl. With
    // foundHearts at 1 each of the five kills also leaves a heart.
    for (const Case& row : {Case{MaskNames::crow, -0.05f, -0.04f, 0},
                            {MaskNames::squid, -0.05f, -0.025f, 0},
                            {MaskNames::axolotl, -0.05f, -0.045f, 0},
                            {MaskNames::squid, 1, -0.05f, 1},
                            {MaskNames::axolotl, 1, 0, 2}}) {
        mask.maskName = row.mask;
        game.weaponDropPity = row.before;
        Target().Die(false);
        EXPECT_NEAR(game.weaponDropPity, row.after, 1e-5f) << row.mask;
        EXPECT_EQ(Count("chest"), row.chests);
    }
    EXPECT_EQ(Count("drop"), 5);

    stats.formaldehydeHeart = 2;
    Strike(*SpawnPooled(Find<Template>("bullet_first"), {}).Get<DamageDealer>(), Target());
    EXPECT_EQ(Count("drop"), 7);
}

TEST_F(Drops, AGunIsSwappedByAFreshPressAndCountedOnce) {
    stats.pickedUpWeapons = 4;
    // The key is already down when the chest appears. The prompt must show, but a held key must
    // not swap the gun; that takes a release and a new press.
    Press(Key::E);
    DropChestBehaviour& chest = Chest(MaskNames::squid);
    chest.myWeapon = &rifle;
    RunFrames(5);
    EXPECT_EQ(Weapon::instance->weapon, &revolver);
    EXPECT_TRUE(game.pickupIcon->IsActive());
    Release(Key::E);
    RunFrames();

    Tap(Key::E);
    EXPECT_EQ(Weapon::instance->weapon, &rifle);
    RunSeconds(4);
    Tap(Key::E);
    EXPECT_EQ(Weapon::instance->weapon, &revolver);
    // The count starts at 4 and the first swap makes it 5, which unlocks the squid. Taking the
    // revolver back must not count again.
    EXPECT_EQ(stats.pickedUpWeapons, 5);
    EXPECT_TRUE(Find<UnlockableSO>("unlock_squid").IsUnlocked());
}

TEST_F(Drops, AChestWithdrawsOnlyItsOwnPrompt) {
    DropChestBehaviour& near = Chest(MaskNames::squid);
    // This chest runs out during the loop below while the other stays in reach, so the shared
    // prompt flags must hold on each frame.
    Chest(MaskNames::squid, {3, 1}).despawnDelay = 0.2f;
    RunFrames();
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        ASSERT_TRUE(game.canTalk && game.insideWeapon && game.pickupIcon->IsActive());
    }
    near.despawnDelay = 0;
    RunFrames();
    EXPECT_EQ(Count("chest"), 0);
    EXPECT_FALSE(game.canTalk || game.insideWeapon || game.pickupIcon->IsActiveSelf());
}

TEST_F(Drops, ARerollInTheShopDoesNotSwapTheGun) {
    Chest(MaskNames::squid).myWeapon = &rifle;
    RunFrames(2);
    ItemSelection::instance->OpenShop();
    RunSeconds(1);
    // The chest is still in reach behind the shop, and this is also the key that takes a gun. The
    // press must not carry over once the shop closes.
    Tap(Key::E);
    ItemSelection::instance->CloseShop(false);
    RunFrames(2);
    EXPECT_EQ(Weapon::instance->weapon, &revolver);
}

TEST_F(Drops, GunRollsKeepToWhatIsUnlocked) {
    WeaponSO locked, extra;
    locked.mustBeUnlocked = extra.isExtra = true;
    const auto count = [&](const WeaponSO& gun) {
        int rolled = 0;
        for (int i = 0; i < 2000; ++i) rolled += popUp.RollWeapon() == &gun;
        return rolled;
    };
    // One gun is locked and the other is an extra in the ordinary list, so there is nothing to
    // roll and the result is null.
    popUp.weapons = {&locked, &extra};
    EXPECT_EQ(popUp.RollWeapon(), nullptr);

    popUp.weapons = {&revolver};
    popUp.extraWeapons = mask.preferredBuildWeapons = {&locked};
    EXPECT_EQ(count(locked), 0);
    mask.preferredBuildWeapons = {&rifle};
    // The preferred gun comes up exactly once in the 2000 rolls, not as a repeated chance.
    EXPECT_EQ(count(rifle), 1);
    Preferences::SetInt(SaveKeys::Unlocked(locked.weaponName), 1);
    // The expected share is 0.15 plus half of the remaining 0.85, or 0.575, so about 1150 of 2000
    // rolls, with 70 either way for chance.
    EXPECT_NEAR(count(locked), 2000 * (0.15 + 0.85 / 2), 70);
}

TEST_F(Drops, ThePopUpHoldsThePlayerAndAnswersEveryDevice) {
    Chest(MaskNames::axolotl);
    Chest(MaskNames::axolotl);
    Chest(MaskNames::axolotl);
    RunFrames(2);
    ASSERT_EQ(popUp.itemFound, 3);
    const Vec2 stood = player.Position();
    const auto open = [&] {
        popUp.Open();
        RunSeconds(0.6f);
    };

    // The freeze ends while the pop-up is open. Its end must not put the time scale back to
    // normal, so the scale read after 0.6 seconds has to be the pop-up's.
    game.Freeze(0.1f);
    open();
    EXPECT_EQ(Time::Scale(), DropItemPickup::timeScale);
    // The three chests allow three answers. The keyboard moves to recycling and confirms, the
    // gamepad takes the item, and the mouse recycles again, which brings itemFound down to 0.
    Tap(Key::D);
    Tap(Key::Space);
    EXPECT_EQ(stats.gems, popUp.price);

    open();
    Tap(GamepadButton::South);
    EXPECT_THAT(ItemLayout::instance->addedItems, testing::ElementsAre(popUp.chosenItem));
    EXPECT_EQ(DeathScreen::instance->items, ItemLayout::instance->addedItems);

    stats.gems = 0;
    open();
    Click(Canvas::ToScreen(Object("recycle").Position()));
    EXPECT_EQ(stats.gems, popUp.price);
    EXPECT_EQ(popUp.itemFound, 0);
    EXPECT_EQ(Time::Scale(), 1);
    RunSeconds(0.2f);
    EXPECT_LT(Distance(player.Position(), stood), 0.01f);
    EXPECT_FALSE(player.stopAllMovement);
}

TEST(AfterAWave, ItemChestsOpenInTurnAndTheArsenalDropsThreeGunsBeforeTheShop) {
    TestGame game;
    game.EnterWave();
    PlayerSO mask;
    mask.maskName = MaskNames::axolotl;
    Wear(mask);
    Stats::instance->arsenalMaw = 1;
    // Pushing the timer to 1000 brings on the end of the wave. Two items are waiting, so the
    // pop-up must open twice, with the shop still closed each time.
    WaveHandler::instance->waveTimer = 1000;
    DropItemPickup& popUp = *DropItemPickup::instance;
    popUp.itemFound = 2;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(game.RunUntil([&] { return popUp.opened; }));
        game.RunSeconds(0.6f);
        EXPECT_FALSE(ItemSelection::instance->shopOpened);
        game.Tap(Key::Space);
    }
    EXPECT_EQ(ItemLayout::instance->addedItems.size(), 2u);
    ASSERT_TRUE(game.RunUntil([] { return ItemSelection::instance->shopOpened; }, 30));
    int guns = 0;
    // The comparison adds 1 for each chest that holds a gun; a chest without one has a null weapon
    // and adds nothing.
    for (const DropChestBehaviour& chest : FindAll<DropChestBehaviour>()) guns += chest.myWeapon != nullptr;
    EXPECT_EQ(guns, 3);
    EXPECT_EQ(Stats::instance->arsenalMaw, 0);
}

}  // namespace
