/*
 * Checks gun abilities and equip bonuses through a fixture that gtest builds anew for each test.
 * The ability tests equip a gun by name, tap the key, let simulated time pass and compare health,
 * gems or multipliers with worked values; the last test only changes guns.
 */
#include "weapons/FiringRange.h"
#include "weapons/gun/WeaponSO.h"

namespace {

constexpr Key button = Key::C;
constexpr std::string_view guns = R"(
  spade: {extends: revolver, ability: Shovel, cooldown: 2, spawnOnAbility: [grave_dirt]}
  rod: {extends: revolver, ability: SpawnThunder, cooldown: 2, spawnOnAbility: [thunderbolt]}
  lens: {extends: revolver, cooldown: 2, spawnOnAbility: [searing_beam]}
  folded_lens: {extends: revolver, ability: Switch, abilitySwitchTo: lens}
  syringe: {extends: revolver, ability: BloodRefill}
  leech: {extends: revolver, ability: LifeLeech_ForDamage, cooldown: 10}
  heavy: {extends: revolver, onEquipHP: 10, onEquipMSpeed: -0.25, onEquipJumps: 1}
)";

struct WeaponAbilityTest : testing::Test {
    // Ordinary shots would hurt the dummies too and hide what the ability did.
    WeaponAbilityTest() { gun.canShoot = false; }

    void Equip(std::string_view name) {
        gun.weapon = &range.Find<WeaponSO>(name);
        range.RunFrames();
    }

    // Must stay the first member: the references below bind to instances that the range has to set
    // up first.
    FiringRange range{{}, guns};
    Weapon& gun = *Weapon::instance;
    Player& player = *Player::instance;
    Stats& stats = *Stats::instance;
};

}  // namespace

TEST_F(WeaponAbilityTest, WhatItReleasesHurtsAndThenItCoolsDown) {
    for (const char* name : {"spade", "rod", "folded_lens"}) {
        SCOPED_TRACE(name);
        Enemy& dummy = range.Dummy({1.5f, 0});
        Equip(name);
        range.Tap(button);
        range.RunSeconds(1);
        EXPECT_LE(dummy.hp, FiringRange::dummyHealth - 8);
        // One second into a cooldown of 2, a tap must not start the count afresh, so about 1 is
        // left.
        range.Tap(button);
        EXPECT_NEAR(gun.abilityCooldown, 1, 0.1f);
        dummy.Die(false);
        // Lets the rest of the cooldown pass before the next gun's turn.
        range.RunSeconds(1);
    }
    EXPECT_EQ(gun.weapon, &range.Find<WeaponSO>("lens"));
}

TEST_F(WeaponAbilityTest, BloodRefillBuysHealthWhileThereAreGemsEnough) {
    Equip("syringe");
    player.hp = 10;
    stats.gems = 20;
    // Together the two taps turn 16 gems into 8 health.
    range.Tap(button);
    range.Tap(button);
    EXPECT_EQ(stats.gems, 4);
    EXPECT_NEAR(player.hp, 18, 0.1f);
}

TEST_F(WeaponAbilityTest, LifeLeechTradesHealthForDamageAndEndsThoughTheGunIsPutAway) {
    Equip("leech");
    // A dodge or regeneration would spoil the exact loss of 12 health checked below.
    stats.dodgeChance = stats.regenFlat = 0;
    const float damage = stats.damageMulti;
    range.Tap(button);
    EXPECT_FLOAT_EQ(stats.damageMulti, damage + 0.2f);
    // The boost must run out within the 7 s even with the gun's object switched off.
    gun.Object().SetActive(false);
    range.RunSeconds(7);
    EXPECT_FLOAT_EQ(stats.damageMulti, damage);
    EXPECT_NEAR(player.hp, player.hpMax - 12, 0.1f);
}

TEST_F(WeaponAbilityTest, OnEquipChangesCountOnceAcrossAChangeOfMask) {
    const auto measure = [&] {
        return std::tuple<float, float, float>(player.hpMax, stats.agilityMulti, stats.jumpsBoost);
    };
    const auto bare = measure();
    const auto [health, agility, jumps] = bare;
    const std::tuple laden{health + 10, agility - 0.25f, jumps + 1};
    Equip("heavy");
    EXPECT_EQ(measure(), laden);
    EXPECT_EQ(player.hp, player.hpMax);
    // Applies the stats again with the gun in hand; a bonus counted twice would show as health +
    // 20.
    player.ApplyStats();
    range.RunFrames();
    EXPECT_EQ(measure(), laden);
    Equip("revolver");
    EXPECT_EQ(measure(), bare);
}
