/*
 * Puts bullet upgrades on the gun, takes them off, merges, sells and loads them into rounds, and
 * checks that boosts, found bullets and gems add up. The first tests call the shop's and the
 * menu's functions directly; the later ones go through the BulletShop fixture, which sends real
 * input from one device. A fixture test opens the shop with a chosen offer and chosen upgrades on
 * the gun, then works in the replace menu or the rounds menu. Found bullets are the currency:
 * putting on an upgrade or loading a round must use one up, and a refused action must leave the
 * count alone.
 */
#include "core/Stats.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "interface/SaveKeys.h"
#include "items/displays/ItemLayout.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"
#include "items/upgrades/BulletRound.h"
#include "items/upgrades/ReplaceMenu.h"
#include "items/upgrades/ReplaceSelector.h"
#include "items/upgrades/RoundPreview.h"
#include "player/MaskNames.h"
#include "player/PlayerSO.h"
#include "support/TestGame.h"
#include "weapons/gun/BulletManager.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

enum class Device { Keyboard, Gamepad, Mouse };

/// Every boost that the gun reads.
std::vector<float> BoostsOf(const WeaponBoosts& b) {
    // Flags and counts become floats too, so one vector holds them all and an index means the same
    // boost in each snapshot. A boost missing from this list goes unchecked.
    const auto list = [](auto... values) { return std::vector{static_cast<float>(values)...}; };
    return list(b.firerateBoost, b.bulletsToShootBoost, b.tripleShot, b.repeatShotBoost, b.repeatSpeedBoost,
                b.mirrors, b.radiusBoost, b.aimSpreadBoostMulti, b.freeShotChance, b.rechargeSpeedMultiplier,
                b.speedBoost, b.addSpeedDifference, b.speedDecayBoost, b.lifeTimeBoost, b.sizeBoost,
                b.expandingBullet, b.homingTime, b.bouncies, b.piercing, b.isBoomerang, b.isFloatingBullet,
                b.damageBoost, b.damageFallOffPerSecondBoost, b.critChanceBoost, b.lifesteal, b.explosions,
                b.splinterChance, b.mortarChance, b.eatingBulletChance, b.bleeding, b.bleedingAoe,
                b.shredChance, b.toxicChance, b.electrocuteChance, b.ammoRestoreChance, b.blackholeChance,
                b.smokeScreenChance);
}

/// A game in a quiet arena, and a customer of the bullet shop with one device.
class BulletShop : public TestGame {
public:
    explicit BulletShop(Device device = Device::Keyboard) : device(device) { EnterQuietArena(); }

    const ItemSO* Upgrade(std::string_view name) const { return &Find<ItemSO>(name); }

    // Owned upgrades go on in the order given, which is also their order in the replace menu. The
    // offer then overwrites whatever the shop rolled for the selected slot, so the opening has to
    // come first.
    void Open(std::string_view offer, int bullets, std::initializer_list<std::string_view> owned = {}) {
        for (const std::string_view name : owned) ReplaceMenu::PutOn(*Upgrade(name));
        foundBullets = bullets;
        shop.OpenBulletShop();
        shop.currentSelected->reference = Upgrade(offer);
        RunSeconds(0.6f);
    }

    // The element is used by the mouse alone. The wait lets a menu open, close or move before the
    // next input is aimed.
    void Use(Key key, GamepadButton button, const SceneObject& element) {
        if (device == Device::Keyboard) Tap(key);
        if (device == Device::Gamepad) Tap(button);
        if (device == Device::Mouse) Click(Canvas::ToScreen(element.Position()));
        RunSeconds(0.5f);
    }

    ReplaceMenu& Menu() const { return *ReplaceMenu::instance; }
    void OpenReplace() { Use(Key::C, GamepadButton::North, *Object("open_replace").Find("caption")); }
    void Replace() { Use(Key::Space, GamepadButton::South, Object("confirm_replace")); }
    void GoRight() {
        // There must be a tile to the right, as the index isn't checked. That tile may be an empty
        // one.
        const int next = Menu().currentReplacing->replaceSlot + 1;
        Use(Key::D, GamepadButton::DpadRight, *Menu().slots[next]->Object().Find("icon"));
    }

    ItemSelection& shop = *ItemSelection::instance;
    Weapon& gun = *Weapon::instance;
    // Refers to the player's own counter, so assigning to it changes what the shop sees.
    int& foundBullets = Player::instance->pickedUpBullets;

private:
    Device device;
};

TEST(Upgrades, LeaveTheGunAsItWasWhenTakenOffAndUseEveryBoostBetweenThem) {
    BulletShop game;
    const std::vector<float> bare = BoostsOf(game.gun);
    std::vector<bool> isUsed(bare.size());
    PlayerSO axolotl;
    axolotl.maskName = MaskNames::axolotl;
    // The player's own character is noted here, before the loop below overwrites it.
    const PlayerSO* const masks[] = {&axolotl, Player::instance->character};
    for (const PlayerSO* mask : masks) {
        Player::instance->character = mask;
        for (const ItemSO* upgrade : game.content.All<ItemSO>()) {
            if (!upgrade->isBullet) continue;
            SCOPED_TRACE(mask->maskName + " " + upgrade->itemName);
            // Applied without buying, so neither found bullets nor the shop's offers limit which
            // upgrades are tried.
            game.shop.ApplyBulletEffects(*upgrade);
            const std::vector<float> boosted = BoostsOf(game.gun);
            // Marks a boost as used once some upgrade has moved it by more than 0.001. A boost
            // that no upgrade touches stays false and fails the last check.
            for (size_t i = 0; i < bare.size(); ++i)
                isUsed[i] = isUsed[i] || std::abs(boosted[i] - bare[i]) > 0.001f;
            while (!game.gun.appliedBullets.empty()) game.shop.RemoveBulletAndPreviousTiers(*upgrade);
            ASSERT_EQ(BoostsOf(game.gun), bare);  // exactly: any trace above 0 switches a boost on
            ASSERT_THAT(game.gun.appliedProperties, IsEmpty());
            ASSERT_EQ(game.gun.occupiedSlots, 0);
        }
    }
    EXPECT_THAT(isUsed, testing::Each(true));
}

TEST(Upgrades, KeepWhatAnotherCopyStillGives) {
    BulletShop game;
    const ItemSO& rib = *game.Upgrade("returning_rib");
    ReplaceMenu::PutOn(rib);
    ReplaceMenu::PutOn(rib);
    // One copy remains, so the flag must stay set. Simply clearing it on removal would break this.
    ReplaceMenu::TakeOff(rib);
    EXPECT_TRUE(game.gun.isBoomerang);
}

TEST(BulletShop, ReplacesMergesSellsAndLoadsARoundWithAnyOneDevice) {
    for (const Device device : {Device::Keyboard, Device::Gamepad, Device::Mouse}) {
        SCOPED_TRACE(static_cast<int>(device));
        BulletShop game(device);
        // The replace menu will show heavy_slug_2, hydra and heavy_slug_2, with three found
        // bullets to spend.
        game.Open("magpie_1", 3, {"heavy_slug_2", "hydra", "heavy_slug_2"});
        game.OpenReplace();
        // Moves from the first tile to hydra, which magpie_1 then replaces for one bullet, taking
        // the triple shot away with it.
        game.GoRight();
        game.Replace();
        EXPECT_EQ(game.foundBullets, 2);
        EXPECT_EQ(game.gun.tripleShot, 0);
        // A successful replacement closes the menu, which leaves it without tiles.
        EXPECT_THAT(game.Menu().slots, IsEmpty());

        game.OpenReplace();
        // Asked afresh each time, because merging rebuilds what is on the gun and the selected
        // tile may be another one afterwards.
        const auto tile = [&] { return game.Menu().currentReplacing; };
        // The first heavy_slug_2 merges with the one in third place. The two become a heavy_slug_3
        // that stands after magpie_1, and no found bullet is spent.
        game.Use(Key::E, GamepadButton::West, *tile()->mergeButton->Find("caption"));
        EXPECT_THAT(game.gun.appliedBullets,
                    ElementsAre(game.Upgrade("magpie_1"), game.Upgrade("heavy_slug_3")));
        // The displayed list must match the gun in content and order.
        EXPECT_EQ(ItemLayout::instance->addedBullets, game.gun.appliedBullets);
        EXPECT_FLOAT_EQ(game.gun.damageBoost, 1.9f);
        // Sells the merged upgrade, the tile selected after the merge, which leaves magpie_1 and
        // brings 18 gems.
        game.Use(Key::F, GamepadButton::RightShoulder, tile()->sellTag->Object());
        game.Use(Key::R, GamepadButton::East, game.Object("leave_gun"));
        EXPECT_THAT(game.gun.appliedBullets, ElementsAre(game.Upgrade("magpie_1")));
        EXPECT_EQ(Stats::instance->gems, 18);
        EXPECT_EQ(game.foundBullets, 2) << "the press that left the menu also recycled";

        game.Use(Key::Enter, GamepadButton::Select, *game.Object("open_rounds").Find("caption"));
        // Going up selects the last round in the list, the one checked below.
        game.Use(Key::W, GamepadButton::DpadUp, game.Object("chamber_above"));
        game.Use(Key::Space, GamepadButton::South, game.Object("confirm_round"));
        EXPECT_THAT(BulletManager::instance->allBullets.back().appliedProperties,
                    ElementsAre(Bullet::Properties::AmmoRestore));
        // Of the three bullets, one went on the replacement and one on this round.
        EXPECT_EQ(game.foundBullets, 1);
        EXPECT_TRUE(game.shop.TakesInput());
    }
}

TEST(BulletShop, ReplacesNothingOnAnEmptyTileAndGivesNothingWithoutAFoundBullet) {
    BulletShop game;
    game.Open("magpie_1", 1, {"hydra"});
    game.OpenReplace();
    // Empty places get tiles too, so the menu shows as many as the weapon has ammo slots although
    // one upgrade is on.
    EXPECT_EQ(std::ssize(game.Menu().slots), game.gun.weapon->ammoSlot);
    game.GoRight();
    // Replace, merge and sell in turn, on the empty tile next to hydra. None may cost a bullet or
    // earn a gem.
    for (const Key key : {Key::Space, Key::E, Key::F}) game.Tap(key);
    EXPECT_EQ(game.foundBullets, 1);
    EXPECT_EQ(Stats::instance->gems, 0);

    game.foundBullets = 0;
    // Back to hydra, try to replace it, leave, open the rounds and try to load one. Without a
    // found bullet both attempts must be refused.
    for (const Key key : {Key::A, Key::Space, Key::R, Key::Enter, Key::Space}) game.Tap(key);
    // The refused load leaves the rounds menu open.
    EXPECT_TRUE(game.shop.bulletApplyingFolder->IsActive());
    EXPECT_THAT(game.gun.appliedBullets, ElementsAre(game.Upgrade("hydra")));
    EXPECT_EQ(BulletManager::instance->allBullets.front().currentCapacity, 0);
    EXPECT_EQ(game.foundBullets, 0);
}

TEST(BulletShop, PutsNoItemLockedInTheItemShopOnTheGun) {
    BulletShop game;
    // Allows the lock to be used, and so must come before the key that locks.
    Preferences::SetInt(SaveKeys::lockedReroll, 1);
    game.shop.OpenShop();
    game.RunSeconds(0.6f);
    game.Tap(Key::F);
    const ItemSO* item = game.shop.currentSelected->reference;
    game.shop.CloseShop(true);
    ReplaceMenu::PutOn(*game.Upgrade("hydra"));
    game.foundBullets = 1;
    game.shop.OpenBulletShop();
    game.RunSeconds(0.6f);
    // The locked item has to be carried over into the bullet shop, or the replacement below would
    // prove nothing.
    ASSERT_EQ(game.shop.currentSelected->reference, item);

    game.OpenReplace();
    // The offer isn't a bullet upgrade, so hydra stays and the found bullet is kept.
    game.Replace();
    EXPECT_THAT(game.gun.appliedBullets, ElementsAre(game.Upgrade("hydra")));
    EXPECT_EQ(game.foundBullets, 1);
}

TEST(BulletShop, BringsEveryUpgradeWithinReachOfTheMouseHoweverManyThereAre) {
    constexpr int many = 14;
    BulletShop game(Device::Mouse);
    // Thirteen copies, with hydra added by Open as the fourteenth and last.
    for (int i = 1; i < many; ++i) ReplaceMenu::PutOn(*game.Upgrade("heavy_slug_3"));
    game.Open("magpie_1", 1, {"hydra"});
    game.OpenReplace();
    ASSERT_EQ(game.Menu().slots.size(), many);
    EXPECT_FALSE(game.Menu().currentReplacing->mergeButton->IsActive()) << "there is no fourth tier";
    // Thirteen clicks lead from the first tile to the last. Each is aimed at the icon of the next
    // tile, so the row has to bring that icon within the window.
    for (int i = 1; i < many; ++i) game.GoRight();
    EXPECT_EQ(game.Menu().currentReplacing->bullet, game.Upgrade("hydra"));
}

TEST(BulletShop, PreviewsARoundFromItsProperties) {
    using enum Bullet::Properties;
    // Never touched beyond the lookup of magpie_1, but it must live as long as the item is used.
    const TestGame game;
    WeaponSO gun;
    gun.damages = {4};
    // The two AmmoRestore entries have to be summed into one line that restores 2, not listed
    // twice.
    const Bullets round{{IncreasedDamage, Split, IncreasedCrit, AmmoRestore, AmmoRestore}, {}, 2, 2};
    // The grey figure in brackets is the value without the round: a damage of 4 is shown as 40 and
    // raised to 50, and a speed of 8 drops to 7.2. At 2 of 2 the round also reports that it is
    // full.
    EXPECT_EQ(RoundPreview(round, gun, game.Find<ItemSO>("magpie_1")),
              "DAMAGE: 50<color=grey>(40)</color>\nSPEED: 7.2<color=grey>(8)</color>\n"
              "SPREAD: 1.15<color=grey>(1)</color>\nCRIT. CHANCE: 25%<color=grey>(5%)</color>"
              "<color=grey>\n-RESTORES 2 AMMO ON HIT.\n-SPLITS IN ANOTHER EXACT COPY.</color>\n"
              "<color=red><i>MAX BULLET CAPACITY.</i></color>\n<color=red><i>CAPACITY: 2/2</i></color>");
}

}  // namespace
