/*
 * Applies items, curses and bullet upgrades to a running game and compares the stats, health and
 * texts that result. Catalogue items go through the shop's own entry point, and each measured
 * change is turned into a phrase that the item's description must contain. Other tests build small
 * items by hand to single out one rule, such as a floor, a case-sensitive name or an undo. Effects
 * pile up in the game's singletons, so values are read before each change, or a new game is made.
 */
#include "core/GameManager.h"
#include "core/Stats.h"
#include "core/unlocks/AchievementHandler.h"
#include "core/unlocks/UnlockableSO.h"
#include "engine/physics/Body.h"
#include "engine/render/Sprite.h"
#include "interface/SaveKeys.h"
#include "items/shop/Curse.h"
#include "items/shop/ItemSelection.h"
#include "player/MaskNames.h"
#include "player/PlayerSO.h"
#include "support/TestGame.h"
#include "weapons/gun/Weapon.h"

namespace {

using Kind = Curse::BonusAndMalus;

// Copies the object's raw memory, so two snapshots are equal just when each byte matches, padding
// included. That suits plain values; for a type that owns memory it would compare pointers and not
// contents.
template <class T>
std::string BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// Everything that an item can change.
std::string RunState() {
    // The explicit template arguments bind the stats object to each of its two parts in turn, so
    // each is copied at its own size. Maximum health and the drone count live in other objects and
    // are appended.
    return BytesOf<ResettableStats>(*Stats::instance) + BytesOf<LastingStats>(*Stats::instance) +
           BytesOf(Player::instance->hpMax) + BytesOf(GameManager::instance->droneCount);
}

// Taking the member pointer as a template argument yields a plain function per stat, which fits
// the function pointers in the tables below. The cast lets integer and floating stats share one
// signature.
template <auto stat>
float StatOf() {
    return static_cast<float>((*Stats::instance).*stat);
}

float Health() {
    return Player::instance->hp;
}

float MaxHealth() {
    return Player::instance->hpMax;
}

/// A stat whose every change an item's description must state, with its sign.
struct StatedStat {
    float (*value)();
    std::string_view after;  // what follows the number

    // A suffix that starts with a percent sign marks a fraction, which is scaled by 100: a change
    // of 0.15 with "% #DAMAGE" gives "+15% #DAMAGE", and 0.5 with " #REGEN" gives "+0.5 #REGEN".
    // Rounding to two decimals removes float noise that would otherwise spoil the text match.
    std::string Phrase(float change) const {
        const float amount = after.starts_with('%') ? change * 100 : change;
        return fmt::format("{:+g}{}", std::round(amount * 100) / 100, after);
    }
};

// The suffixes are matched against the raw description, before its # tokens are turned into
// sprites, so they must repeat its spelling, spaces included.
constexpr StatedStat statedStats[] = {
    {StatOf<&Stats::damageMulti>, "% #DAMAGE"},
    {StatOf<&Stats::firerateMultiplier>, "% #FIRERATE"},
    {StatOf<&Stats::critChanceMulti>, "% #CRIT"},
    {StatOf<&Stats::agilityMulti>, "% #AGILITY"},
    {StatOf<&Stats::dodgeChance>, "% #DODGE"},
    {StatOf<&Stats::luckMulti>, "% #LUCK"},
    {StatOf<&Stats::rechargeMultiplier>, "% #RELOAD"},
    {StatOf<&Stats::bulletSpeed>, "% #BSPEED"},
    {StatOf<&Stats::accuracy>, "% #ACCURACY"},
    {StatOf<&Stats::lifeStealChance>, "% #LIFESTEAL"},
    {StatOf<&Stats::armor>, "% armor"},
    {StatOf<&Stats::gravityMultiplier>, "% weight"},
    {StatOf<&Stats::jumpOnEnemyBoost>, "% stomp"},
    {StatOf<&Stats::bleedingChance>, "% chance for shots to cause bleeding"},
    {StatOf<&Stats::burnChance>, "% chance for shots to burn"},
    {StatOf<&Stats::foundHearts>, "% chance for enemies to drop"},
    {StatOf<&Stats::regenFlat>, " #REGEN"},
    {StatOf<&Stats::jumpsBoost>, " #JUMP"},
    {StatOf<&Stats::ammoBoost>, " shots"},
    {StatOf<&Stats::rangeFlat>, " m range"},
    {Health, " #HEALTH"},
};

TEST(ItemEffects, EveryItemOnOfferChangesTheRunByTheAmountsThatItStates) {
    TestGame game;
    ItemSelection& shop = *ItemSelection::instance;
    std::vector<const ItemSO*> items = shop.epicPull;
    items.insert(items.end(), shop.extraItems.begin(), shop.extraItems.end());
    // All items go into the same game, so the snapshot and the values are taken again for each
    // one; otherwise the changes of earlier items would be charged to it.
    for (const ItemSO* item : items) {
        SCOPED_TRACE(item->itemName);
        const std::string before = RunState();
        std::vector<float> values;
        for (const StatedStat& stat : statedStats) values.push_back(stat.value());
        game.log.warnings.clear();

        shop.AddItemFunction(*item);
        EXPECT_TRUE(RunState() != before) << "It does nothing";
        // A warning is accepted just for an item that is flagged as using custom properties.
        EXPECT_TRUE(game.log.warnings.empty() || item->useCustomItemProperties);
        for (size_t i = 0; i < values.size(); ++i) {
            const float change = statedStats[i].value() - values[i];
            // An untouched stat gives exactly zero and needs no mention. A stat that moved must be
            // stated, whichever way it went.
            if (change == 0) continue;
            EXPECT_THAT(item->itemDescription, testing::HasSubstr(statedStats[i].Phrase(change)));
        }
    }
    // Each added item must append one name and one description, since the two lists are read by
    // the same index.
    EXPECT_EQ(shop.extraName.size(), items.size());
    EXPECT_EQ(shop.extraDes.size(), items.size());
}

TEST(ItemEffects, EveryItemOfTheCatalogueIsOnExactlyOneList) {
    TestGame game;
    const ItemSelection& shop = *ItemSelection::instance;
    for (const ItemSO* item : GameContent().All<ItemSO>()) {
        if (!item->itemImage->name.starts_with("item_")) continue;  // an upgrade or a mutation
        // The sum is 0 for an item on neither list and 2 for one listed twice or on both, so both
        // mistakes fail.
        EXPECT_EQ(std::ranges::count(shop.epicPull, item) + std::ranges::count(shop.extraItems, item), 1)
            << item->itemName;
    }
}

TEST(ItemEffects, EachKindOfRowGivesItsAmount) {
    // A row adds the named item copies times; change is the total expected over all copies, and
    // step is passed on as the item's addItem.
    struct Case {
        const char* name;
        int copies;
        float (*value)();
        float change;
        float step = 0;
    };
    // Two Twin Horns give 4 charges, so 2 a copy, while the lower-case name gives none because
    // names match by case. CLAWS with a step of 1.9 gives 6 for six copies, not 11.4. CRYSTAL
    // CANNONBALL has two rows, as it lowers the maximum by 20 but leaves current health alone.
    const Case cases[] = {
        {"Twin Horns", 2, StatOf<&Stats::abilityCharges>, 4},
        {"URN OF SOULS", 3, StatOf<&Stats::urn>, 3},
        {"FRAGMENTED SHIELD", 5, StatOf<&Stats::bulletsExplosionOnDamage>, 4, 1},
        {"CLAWS", 6, StatOf<&Stats::claw>, 6, 1.9f},
        {"FORTUNE'S FAVOR", 5, StatOf<&Stats::luckMulti>, 5, 1},
        {"SPIKED SWORD", 1, StatOf<&Stats::firerateMultiplier>, -0.07f},
        {"STITCHED HEART", 1, Health, 5},
        {"AUTOTOMY", 1, MaxHealth, -10},
        {"CRYSTAL CANNONBALL", 1, MaxHealth, -20},
        {"CRYSTAL CANNONBALL", 1, Health, 0},
        {"twin horns", 1, StatOf<&Stats::abilityCharges>, 0},
    };
    for (const auto& [name, copies, value, change, step] : cases) {
        // A new game for each row keeps the copies of one row out of the next.
        TestGame game;
        ItemSO item;
        item.itemName = name;
        item.addItem = step;
        const float before = value();
        for (int i = 0; i < copies; ++i) ItemSelection::instance->AddItemFunction(item);
        EXPECT_NEAR(value() - before, change, 1e-4f) << item.itemName;
    }
}

TEST(ItemEffects, AnUnknownNameStillGivesItsFieldsUnlocksAndFamilies) {
    TestGame game;
    ItemSelection& shop = *ItemSelection::instance;
    EXPECT_THAT(shop.currentBuildType, testing::ElementsAre(Player::instance->character->buildType));
    ItemSO item;
    item.itemName = "ANVIL";
    // The name matches no known item, so a warning is logged, yet with this flag the fields below
    // must still take effect.
    item.useCustomItemProperties = true;
    item.regenADD = 1;
    item.gravityAdd = 1;
    item.buildType.assign(4, ItemSO::BuildType::Weight);
    const float gravity = Player::instance->rb->gravityScale;

    shop.AddItemFunction(item);
    EXPECT_THAT(game.log.warnings, testing::Contains("Unknown item name: ANVIL"));
    // The addition works on a multiplier: 1 + 1 gives twice the starting gravity.
    EXPECT_FLOAT_EQ(Player::instance->rb->gravityScale, 2 * gravity);
    EXPECT_TRUE(AchievementHandler::instance->lizardMask->IsUnlocked());
    EXPECT_FALSE(AchievementHandler::instance->foxMask->IsUnlocked());
    for (int i = 0; i < 2; ++i) shop.AddItemFunction(item);
    // The list begins with the character's own family. Three additions of four would make 13, but
    // it must stand at 9, the first one plus eight.
    EXPECT_EQ(shop.currentBuildType.size(), 9u);
}

TEST(ItemEffects, CursesSayWhatTheyDoAndKeepToTheirFloors) {
    TestGame game;
    Stats& stats = *Stats::instance;
    stats.armor = 0;
    stats.regenFlat = 0;
    const Curse first{{Kind::Regen, 0.26f}, {Kind::Armor, -0.05f}};
    // The text rounds 0.26 to +0.3, while the stat receives the full 0.26.
    EXPECT_EQ(first.GetInfectionRollTextCompact(), "REGENERATION +0.3 HP/s\nARMOR -5%");
    first.ApplyInfectionBonusAndMalus();
    EXPECT_FLOAT_EQ(stats.regenFlat, 0.26f);
    // Armor of 0 less 0.05 falls below the floor, so it is lifted to 0.1, which is more than it
    // was before the curse.
    EXPECT_FLOAT_EQ(stats.armor, 0.1f);

    const float gravity = Player::instance->rb->gravityScale;
    // A maximum of 2 less 2 would be 0; the floor keeps it at 1.
    Player::instance->hpMax = 2;
    const Curse second{{Kind::Weight, 0.1f}, {Kind::HP, -2}};
    EXPECT_EQ(second.GetInfectionRollTextCompact(), "WEIGHT +10%\nHP -2");
    second.ApplyInfectionBonusAndMalus();
    EXPECT_EQ(Player::instance->hpMax, 1);
    EXPECT_GT(Player::instance->rb->gravityScale, gravity);

    // The range is a multiplier like the others: a curse takes a share of it, and never all of it.
    const float range = Weapon::instance->Range();
    const Curse third{{Kind::Damage, 0.05f}, {Kind::Range, -0.08f}};
    EXPECT_EQ(third.GetInfectionRollTextCompact(), "DAMAGE +5%\nRANGE -8%");
    third.ApplyInfectionBonusAndMalus();
    EXPECT_FLOAT_EQ(Weapon::instance->Range(), range * 0.92f);
    // The malus is subtracted from the multiplier, not multiplied in: 0.15 - 0.08 is 0.07, which
    // the floor raises to 0.1. Multiplying by 0.92 would give 0.138 and never meet the floor.
    stats.rangeMultiplier = 0.15f;
    third.ApplyInfectionBonusAndMalus();
    EXPECT_FLOAT_EQ(stats.rangeMultiplier, 0.1f);
    // Rolls are random, so the limit is checked on those that happen to bring a range malus, which
    // may take a tenth at most.
    for (int roll = 0; roll < 50; ++roll) {
        const Curse::Shift malus = Curse::RollInfectionBonusAndMalus().rolledMalus;
        if (malus.kind == Kind::Range) {
            EXPECT_GE(malus.size, -0.1f);
        }
    }
}

TEST(ItemTexts, TiersAboveTheOfferAreGreyAndTokensAreFilledIn) {
    const auto text = [](const char* name) {
        return ItemSelection::DescriptionOf(*GameContent().Find<ItemSO>(name));
    };
    // The text covers the whole family of tiers. Those up to the one on offer are plain and the
    // higher ones grey, so a top tier such as heavy_slug_3 has no grey at all.
    EXPECT_EQ(text("barbed_round_2"),
              "30% of shots cause bleeding.\nAnother 30% cause bleeding.\n"
              "<color=grey>Another 40% cause bleeding.</color>");
    EXPECT_THAT(text("heavy_slug_1"), testing::HasSubstr("damage.\n<color=grey>Another +25% damage."));
    EXPECT_THAT(text("heavy_slug_3"), testing::Not(testing::HasSubstr("grey")));

    ItemSO item;
    // Tokens may stand side by side without spaces, and each must still become its own sprite; the
    // timer is filled in from the item's field.
    item.itemDescription = "#LIFESTEAL#UP#UP every [TIMER] s";
    item.timer = 2.5f;
    EXPECT_EQ(ItemSelection::DescriptionOf(item),
              "<sprite name=lifesteal><sprite name=up><sprite name=up> every 2.5 s");
}

TEST(BulletUpgrades, ATierBringsThoseBelowItAndTheAxolotlTakesItTwice) {
    TestGame game({.preferences = {{SaveKeys::pickedupMutations, 38}}});
    const Weapon& gun = *Weapon::instance;
    const ItemSO& third = game.Find<ItemSO>("heavy_slug_3");
    ItemSelection::instance->ApplyBulletEffects(third);
    // The third tier alone brings the boost to 1.9, with the lower tiers counted in, yet it is
    // listed as a single applied upgrade.
    EXPECT_FLOAT_EQ(gun.damageBoost, 1.9f);
    EXPECT_THAT(gun.appliedBullets, testing::ElementsAre(&third));
    EXPECT_FALSE(AchievementHandler::instance->axolotl->IsUnlocked());

    PlayerSO axolotl;
    axolotl.maskName = MaskNames::axolotl;
    Player::instance->character = &axolotl;
    ItemSelection::instance->ApplyBulletEffects(game.Find<ItemSO>("heavy_slug_1"));
    // The axolotl takes the first tier twice, so 1.9 + 2 × 0.25 = 2.4. That makes three applied
    // entries but two occupied slots, as the doubled copy needs no slot of its own.
    EXPECT_FLOAT_EQ(gun.damageBoost, 2.4f);
    EXPECT_EQ(gun.appliedBullets.size(), 3u);
    EXPECT_EQ(gun.occupiedSlots, 2);
    EXPECT_TRUE(AchievementHandler::instance->axolotl->IsUnlocked());
}

TEST(BulletUpgrades, RemovingTakesOffOnlyTheRepeatSpeedThatAddingPutOn) {
    TestGame game;
    Weapon& gun = *Weapon::instance;
    ItemSO quick;
    quick.repeatSpeedBoost = -0.25f;
    ItemSO echo;
    echo.repeatSpeedBoost = -0.25f;
    echo.repeatShotBoost = 1;

    // Both upgrades carry -0.25, but the speed must stay at -0.25 and not reach -0.5. Removing the
    // second must therefore give nothing back, and just removing the first returns the speed to 0.
    // The second argument chooses between adding and removing.
    gun.ApplyBulletsBoost(quick, true, true);
    gun.ApplyBulletsBoost(echo, true, true);
    EXPECT_EQ(gun.repeatSpeedBoost, -0.25f);
    gun.ApplyBulletsBoost(echo, false, true);
    EXPECT_EQ(gun.repeatSpeedBoost, -0.25f);
    gun.ApplyBulletsBoost(quick, false, true);
    EXPECT_EQ(gun.repeatSpeedBoost, 0);
    EXPECT_EQ(gun.repeatShotBoost, 0);
    EXPECT_THAT(gun.appliedBullets, testing::IsEmpty());
}

}  // namespace
