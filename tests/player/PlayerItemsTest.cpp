/*
 * Puts one item or mask at a time into a quiet fight, brings about the moment it waits for, and
 * measures what it does to a dummy, the player or the allies. ItemFight fixes the stats that would
 * bend the numbers and names the moments as methods, so that a table can point to them. The later
 * tests cover timing: boosts, drones, bites and allies have to end on time and let go of enemies
 * that the pool hands out again.
 */
#include "core/Conjurer.h"
#include "core/GameLayers.h"
#include "core/run/LevelSO.h"
#include "core/run/WaveHandler.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "items/ItemSO.h"
#include "items/shop/ItemEffects.h"
#include "player/MaskedFight.h"
#include "player/allies/DroneAI.h"
#include "weapons/gun/WeaponSO.h"
#include "weapons/projectiles/Bullet.h"

namespace {

constexpr float tolerance = 0.01f;
constexpr float firstBurn = 0.9f;  // it comes with the hit that sets an enemy alight

/// A crow of 40 health and no luck, which owns that item.
struct ItemFight : MaskedFight {
    // The stats are set after the item is applied, so whatever it did to these fields is
    // overwritten and the wounds below are measured from the same base. Without an item, a test
    // sets the fields it needs itself.
    explicit ItemFight(const char* item = nullptr) : MaskedFight("crow") {
        if (item) ApplyNamedEffect(Find<ItemSO>(item));
        player.hp = player.hpMax = 40;
        stats.luckMulti = 0;
        stats.flatDamage = 0;
        stats.damageMulti = 1;
        stats.gravityMultiplier = 1;
        stats.dodgeChance = -1;
    }

    void Hurt() { player.ChangeHP(-1); }
    void Dodge() {
        stats.dodgeChance = 1;
        Hurt();
    }
    // 19 of 40 is the first whole number below half.
    void HalveHealth() { player.hp = 19; }
    void Regenerate() {
        stats.regenFlat = 60;
        RunSeconds(0.15f);
        stats.regenFlat = 0;
    }
    void Heal() { player.ChangeHP(17); }
    void Gem() { player.AddGems(1); }
    void TenGems() { player.AddGems(10); }
    void Ability() { player.UseSkill(); }
    void Run() { Hold(Key::D); }
    void Jump() { Tap(Key::Space); }
};

// Each row gets a fresh fight, and 0.3 seconds without a wound prove that the item waits for its
// moment. FirstWound compares with the full health, so damage dealt within the moment itself
// counts as well. If nothing happens in 120 frames it gives 0, which no row accepts. For hellstep
// the hit and its first burn land together: 3 + 0.9 = 3.9.
TEST(PlayerItemsTest, EachItemWoundsAnEnemyWhenItsMomentComesAndNotBefore) {
    struct Case {
        const char* item;
        void (ItemFight::*moment)();
        float wound;
        Vec2 target{1.2f, 0.3f};
    };
    const Case cases[] = {
        {"crown_of_thorns", &ItemFight::Hurt, 4},
        {"serrated_razor", &ItemFight::Hurt, 8, {3, 1}},
        {"retaliation", &ItemFight::Dodge, 5, {2, 1}},
        {"ethereal_displacement", &ItemFight::Dodge, 6},
        {"pulmonary_bloom", &ItemFight::HalveHealth, 16},
        {"dead_king_crown", &ItemFight::HalveHealth, 5},
        {"verdant_echo", &ItemFight::Regenerate, 6},
        {"vital_destruction", &ItemFight::Heal, 16},
        {"linked_cloats", &ItemFight::Gem, 1},
        {"jewelry_bomb", &ItemFight::TenGems, 10},
        {"hellstep", &ItemFight::Ability, 3 + firstBurn, {1, 0}},
        {"earthsplitter", &ItemFight::Jump, 2, {1.6f, 0}},
        {"ash_wake", &ItemFight::Run, 1 + firstBurn, {1.6f, 0}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.item);
        ItemFight fight(row.item);
        const Enemy& enemy = fight.Dummy(row.target);
        fight.RunSeconds(0.3f);
        EXPECT_EQ(enemy.hp, fight.dummyHealth);
        (fight.*row.moment)();
        EXPECT_NEAR(fight.FirstWound(enemy), row.wound, tolerance);
    }
}

// The wound takes 40 health to 30 and the bandages give 5 back, while the energy goes from 1 to 4.
// The gun holds its fire, so the bullets found afterwards are the shards.
TEST(PlayerItemsTest, AWoundPaysOutRoundsShardsAndBandages) {
    ItemFight fight;
    fight.stats.piercedBarrel = 1;
    fight.stats.bulletsExplosionOnDamage = 2;
    fight.stats.bandages = 0.15f;
    fight.stats.luckMulti = 2;
    fight.player.energy = 1;
    fight.player.ChangeHP(-10);
    EXPECT_EQ(fight.player.energy, 4);
    EXPECT_EQ(fight.player.hp, 35);
    fight.RunFrames(2);
    int shards = 0;
    for ([[maybe_unused]] const Bullet& shard : FindAll<Bullet>()) ++shards;
    EXPECT_EQ(shards, 8);
}

TEST(PlayerItemsTest, BoostsTakeOffExactlyWhatTheyPutOn) {
    ItemFight fight;
    Stats& stats = fight.stats;
    const float recharge = stats.cooldownMulti;
    const auto rechargeBonus = [&](float copies, float health) {
        stats.clutchRewind = copies;
        fight.player.hp = health;
        fight.RunFrames(2);
        return stats.cooldownMulti - recharge;
    };
    EXPECT_NEAR(rechargeBonus(1, 10), 0, tolerance);
    EXPECT_NEAR(rechargeBonus(2, 10), 0.4f, tolerance);
    // The copies rise from 2 to 3 while the bonus is on. Taking off the amount for three copies
    // would leave the rate too low, so the amount that was put on has to be remembered.
    EXPECT_NEAR(rechargeBonus(3, 30), 0, tolerance);

    const float agility = stats.agilityMulti;
    stats.phantomOrb = 1;
    stats.spiritualRegeneration = 2;
    fight.player.hp = 30;
    fight.Dodge();
    fight.Dodge();
    EXPECT_EQ(fight.player.hp, 38);
    // The boost still holds at 2.9 seconds and is gone at 3.1, with agility back at its first
    // value.
    fight.RunSeconds(2.9f);
    EXPECT_NEAR(stats.agilityMulti, agility + 0.4f, tolerance);
    fight.RunSeconds(0.2f);
    EXPECT_NEAR(stats.agilityMulti, agility, tolerance);
}

TEST(PlayerItemsTest, AStompHealsTheHeavyAndOpensASingularity) {
    ItemFight fight("ruinous_singularity");
    fight.stats.graveMercy = 1;
    fight.stats.gravityMultiplier = 2;
    fight.player.hp = 20;
    const Enemy& enemy = fight.Dummy({2, 0.5f});
    // Falling from 1.5 above the enemy makes the stomp. FirstWound is called here only to run
    // frames until it lands.
    fight.player.PlaceAt(enemy.Position() + Vec2{0, 1.5f});
    fight.FirstWound(enemy);
    EXPECT_TRUE(fight.stats.ruinousSingularityCooldown);
    EXPECT_GE(fight.player.hp, 22);
}

TEST(PlayerItemsTest, SupportDronesComeOnceACooldownAndLeave) {
    ItemFight fight("ultimate_support");
    for (int use = 0; use < 2; ++use) {
        // Refilled before each use, so that a missing charge cannot be what keeps the second use
        // from bringing more drones.
        fight.charges.abilityCharges = 1;
        fight.Ability();
    }
    EXPECT_EQ(DroneAI::allDrones.size(), 2u);
    fight.RunSeconds(4.2f);
    EXPECT_TRUE(DroneAI::allDrones.empty());
    EXPECT_FALSE(fight.stats.droneCooldown);
}

TEST(ConjurerTest, VampirismBitesSixTimesAndLetsGoOfThePooled) {
    ItemFight fight("selective_vampirism");
    fight.stats.lifeStealChance = 0.1f;
    Enemy& enemy = fight.Dummy({3, 1});
    fight.RunSeconds(9);
    EXPECT_NEAR(fight.dummyHealth - enemy.hp, 6 * 0.9f, tolerance);

    // Full health lets the loop notice the next bite. The enemy dies right after it, with more
    // bites of that round still due, and the same object comes back from the pool. Its health must
    // stay full, or the old bites have followed it into its new life.
    enemy.hp = fight.dummyHealth;
    for (int frame = 0; frame < 600 && enemy.hp == fight.dummyHealth; ++frame) fight.RunFrames();
    ASSERT_LT(enemy.hp, fight.dummyHealth);
    enemy.Die(false);
    const Enemy& reborn = *Enemy::FromPool(fight.Find<Template>("weeper"), {3, 1});
    ASSERT_EQ(&reborn, &enemy);
    fight.RunSeconds(1.5f);
    EXPECT_EQ(reborn.hp, reborn.hpMax);
}

TEST(ConjurerTest, TheKingsAlliesLeaveOnTimeButNeverTakeAWaveEnemyWithThem) {
    MaskedFight fight("king");
    fight.stats.regenFlat = 0;
    fight.player.untouchable = true;
    fight.player.UseSkill();
    fight.RunSeconds(1);

    std::vector<Enemy*> allies;
    for (Enemy& enemy : FindAll<Enemy>()) allies.push_back(&enemy);
    ASSERT_EQ(allies.size(), 2u);
    EXPECT_TRUE(allies[0]->isInfatuated && allies[0]->kingCrown->IsActive());
    EXPECT_TRUE(WaveHandler::instance->enemies.empty());

    allies[0]->Die(false);
    // One enemy of each medium kind is taken from the pool, so that one of them reuses the dead
    // ally's object whichever kind it was. The assert makes sure of that, since the checks below
    // mean nothing otherwise.
    for (const Template* kind : WaveHandler::instance->Level().mediumEnemies) Enemy::FromPool(*kind, {3, 1});
    ASSERT_TRUE(allies[0]->Object().IsActive()) << "a wave enemy reuses it";
    // High health keeps a fight between them from removing an enemy before the allies' time is up.
    for (Enemy& enemy : FindAll<Enemy>()) enemy.hp = enemy.hpMax = fight.dummyHealth;
    fight.RunSeconds(4.2f);
    EXPECT_TRUE(allies[1]->Object().IsActive());
    fight.RunSeconds(0.3f);
    EXPECT_FALSE(allies[1]->Object().IsActive());
    EXPECT_TRUE(allies[0]->Object().IsActive());
    EXPECT_FALSE(allies[0]->kingCrown->IsActive());
}

TEST(ConjurerTest, TheKingsAlliesNeverRiseInsideTheFloor) {
    MaskedFight fight("king");
    fight.player.untouchable = true;
    // Six calls bring two allies each, hence the twelve awaited below; many places give a bad one
    // more chances to show.
    for (int call = 0; call < 6; ++call) Conjurer::instance->TrySpawnFriendly();
    const auto allies = [] {
        std::vector<Vec2> places;
        for (const Enemy& ally : FindAll<Enemy>()) places.push_back(ally.Position());
        return places;
    };
    ASSERT_TRUE(fight.RunUntil([&] { return allies().size() == 12; }));
    for (const Vec2 place : allies()) {
        EXPECT_FALSE(Physics::OverlapPoint(place, Layers::ground)) << place.x << ", " << place.y;
    }
}

TEST(ConjurerTest, TentaclesReachFiveUnitsAndAReloadCallsThunder) {
    MaskedFight fight(
        "squid", {.yaml = "records: {test_storm_gun: {extends: revolver, rechargeAbility: SpawnThunder}}"});
    fight.stats.flatDamage = 0;
    fight.stats.pickedUpWeapons = 2;
    Enemy& near = fight.Dummy({3, 1});
    // This dummy is about 5.6 units away, just out of reach, while the near one is about 3.2 away.
    const Enemy& far = fight.Dummy({-5.5f, 1});
    fight.player.UseSkill();
    EXPECT_NEAR(fight.FirstWound(near), 6, tolerance);
    EXPECT_EQ(far.hp, fight.dummyHealth);

    // With the near enemy gone, the far one is the only target left for the thunder.
    near.Die(false);
    fight.gun.weapon = &fight.Find<WeaponSO>("test_storm_gun");
    fight.gun.Recharge();
    EXPECT_NEAR(fight.FirstWound(far), 10, tolerance);
}

}  // namespace
