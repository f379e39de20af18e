/*
 * Checks how much damage a DamageDealer does under the items, statuses and sides that can alter a
 * hit, and what else the hit sets off. Most tests take a target and a dealer from TargetRange,
 * change a few fields and compare the result of Strike with a number worked out beforehand.
 * Enemies and dealers come from a pool, so the tests also watch for state that outlives its owner.
 * Cooldowns and falloff depend on game time, and there the seconds run between two strikes are
 * part of the test.
 */
#include "core/run/DifficultyHandler.h"
#include "interface/SaveKeys.h"
#include "support/TargetRange.h"
#include "weapons/projectiles/Bullet.h"

namespace {

using DotType = DotDamage::DotType;

// Holds references, so passing it by value still lets a case change the real objects. The cases
// are plain function pointers and cannot capture these themselves.
struct Scenario {
    Stats& stats;
    Player& player;
    Enemy& enemy;
    DamageDealer& dealer;
};

TEST(DamageDealer, TheRunsItemsWeighAHitOfTen) {
    // Damage starts at 10. A crit chance of 2 is beyond certainty, so no case hangs on luck: with
    // a multiplier of 2 the crit gives 10 * 2 * 1.5 = 30. A damage given through SetDamage ignores
    // the flat bonus and stays 23, while applyFlatDamageBoost adds it for 10 + 5 = 15. The
    // crescent pair shows a threshold that moves with the copies: at 101 health 20 are too few and
    // 21 are enough.
    const struct {
        const char* name;
        void (*arrange)(Scenario);
        float expected;
    } cases[] = {
        {"plain", [](Scenario) {}, 10},
        {"given a damage", [](Scenario s) { s.dealer.SetDamage(23), s.stats.flatDamage = 5; }, 23},
        {"flat boost", [](Scenario s) { s.dealer.applyFlatDamageBoost = true, s.stats.flatDamage = 5; }, 15},
        {"crit", [](Scenario s) { s.dealer.critChance = 2, s.stats.damageMulti = 2; }, 30},
        {"precise crit", [](Scenario s) { s.stats.nextHitCrit = true, s.stats.precisionStrikeSystem = 5; },
         28},
        {"crescent, too healthy", [](Scenario s) { s.stats.crescentBlade = 20, s.enemy.hp = 101; }, 10},
        {"crescent, 21 copies", [](Scenario s) { s.stats.crescentBlade = 21, s.enemy.hp = 101; }, 15},
        {"anvil", [](Scenario s) { s.stats.corruptedAnvil = 1, s.stats.gravityMultiplier = 1.3f; }, 13},
        {"thick skin", [](Scenario s) { s.stats.thickSkin = 2, s.player.hpMax = 60; }, 17.5f},
        {"thick skin, capped", [](Scenario s) { s.stats.thickSkin = 9, s.player.hpMax = 200; }, 30},
        {"starved core", [](Scenario s) { s.stats.starvedCore = 1; }, 14},
        {"thorny heart", [](Scenario s) { s.stats.thornyHeart = 1; }, 11.5f},
        {"thorny heart, hurt", [](Scenario s) { s.stats.thornyHeart = 1, s.player.hp = 35; }, 10},
        {"bleeding and unhurt", [](Scenario s) { s.enemy.status.bleeding = true, s.stats.tendonBraker = 2; },
         21},
        {"weakened by a charged shot", [](Scenario s) { s.dealer.isViral = true; }, 12.5f},
        {"marked", [](Scenario s) { s.enemy.hitReceiver->marked = true; }, 12.5f},
        {"during a dash", [](Scenario s) { s.player.untouchable = true; }, 10},
        {"an enemy's", [](Scenario s) { s.dealer.isEnemy = true; }, 0},
        {"its own maker", [](Scenario s) { s.dealer.createdBy = &s.enemy.Object(); }, 0},
        {"both sides", [](Scenario s) { s.dealer.isBoth = true, s.stats.damageMulti = 5; }, 10.25f},
    };
    TargetRange range;
    Preferences::SetInt(SaveKeys::plagueWeakening, 1);
    // Copies just the part of the stats that a run resets, as it stands before any case has
    // touched it.
    const ResettableStats resettable = range.stats;
    // Every case reuses the same pooled enemy and dealer, so whatever leaks from a life shows in the next.
    for (const auto& [name, arrange, expected] : cases) {
        // Assigning through a reference to each base restores the two parts separately: the first
        // from the copy, the second to its defaults.
        static_cast<ResettableStats&>(range.stats) = resettable;
        static_cast<LastingStats&>(range.stats) = {};
        range.player.hp = range.player.hpMax = 40;
        Enemy& enemy = range.Target();
        DamageDealer& dealer = range.Dealer();
        // Runs after the enemy and the dealer have been spawned, since several cases change these
        // two and not the stats.
        arrange({range.stats, range.player, enemy, dealer});
        EXPECT_NEAR(range.Strike(dealer, enemy), expected, 0.001f) << name;
        ReturnToPool(enemy.Object());
        ReturnToPool(dealer.Object());
    }
}

TEST(DamageDealer, EnemyHitsScaleWithTheBodyAndItsArmour) {
    const struct {
        // Against 100 health a hit of 20 costs 34, which one point of armour lowers to 28 and nine
        // points to 17, half of it. A hit of 1 against two points still costs 4.
        float damage, hpMax, armor, expected;
    } cases[] = {{20, 20, 0, 16},  {20, 100, 0, 34}, {20, 300, 2, 17},
                 {20, 100, 9, 17}, {20, 100, 1, 28}, {1, 20, 2, 4}};
    TargetRange range;
    DamageDealer& dealer = range.Dealer();
    EXPECT_EQ(range.Strike(dealer, range.player), 0) << "the player's own";
    dealer.isEnemy = true;
    dealer.critChance = 2;
    for (const auto& [damage, hpMax, armor, expected] : cases) {
        range.player.hp = range.player.hpMax = hpMax;
        // The hit before leaves the player invincible for a while, which would turn the next case
        // into 0.
        range.player.Get<HitReceiver>()->invincible = false;
        range.stats.armor = armor;
        dealer.SetDamage(damage);
        EXPECT_EQ(range.Strike(dealer, range.player), expected) << hpMax << " health, " << armor << " armour";
    }
}

TEST(DamageDealer, AnEnemysBodyHurtsFromTheSideByItsRecordButNotFromBelow) {
    TargetRange range;
    range.player.hp = range.player.hpMax = 20;
    DifficultyHandler::instance->currentDifficulty = 4;
    DamageDealer& body = range.Dealer();
    body.isEnemy = body.isEnemyObject = true;
    body.enemyCopy = &range.Target();
    // Half a unit straight below the player counts as being stood upon and does nothing. The place
    // to the left, further down, does hurt.
    body.customPosition = range.player.Position() - Vec2{0, 0.5f};
    EXPECT_EQ(range.Strike(body, range.player), 0);
    body.customPosition = range.player.Position() - Vec2{0.2f, 0};
    range.Strike(body, range.player);
    // At difficulty 4 this is 0.8 * (10 + 8 / 3), about 10.13.
    EXPECT_NEAR(body.Damage(), 0.8f * (10 + 2 * 4 / 3.0f), 0.001f);
}

TEST(DamageDealer, ABulletHurtsOnceAndEndsInEitherOrderOfComponents) {
    TargetRange range;
    for (const char* name : {"bullet_first", "dealer_first"}) {
        Enemy& enemy = range.Target();
        range.stats.landedShots = 0;
        SceneObject& bullet = SpawnPooled(range.Find<Template>(name), enemy.Position() - Vec2{1, 0});
        range.RunFrames(6);
        EXPECT_EQ(enemy.hp, range.targetHealth - 7) << name;
        EXPECT_EQ(range.stats.landedShots, 1) << name;
        EXPECT_FALSE(bullet.IsActive()) << name;
        // The bullet comes from the left, so the hit has to push to the right.
        EXPECT_GT(enemy.hitDirection.x, 0.9f) << name;
        ReturnToPool(enemy.Object());
    }
}

TEST(DamageDealer, OnlyADealerWithFalloffStartsFromItsLastHit) {
    TargetRange range;
    range.stats.damageMulti = 2;
    Enemy& enemy = range.Target();
    DamageDealer& dealer = range.Dealer();
    range.Strike(dealer, enemy);
    range.RunSeconds(0.5f);
    // Without falloff the second hit is a plain 10 * 2 again, whatever the first one did.
    EXPECT_EQ(range.Strike(dealer, enemy), 20);
    dealer.SetDamageFalloff(10);
    range.RunSeconds(0.5f);
    // Half a second at a falloff of 10 takes 5 from the last hit's 20, and the multiplier of 2
    // then applies to the 15 that remain, which makes 30.
    EXPECT_NEAR(range.Strike(dealer, enemy), 2 * (20 - 5), 0.01f);
    range.RunSeconds(4);
    // Four more seconds would take 40 from 30. The damage stops at 1 instead, and the multiplier
    // makes it 2.
    EXPECT_NEAR(range.Strike(dealer, enemy), 2, 0.001f);
}

TEST(DamageDealer, StatusEntriesPayOutAndLastOneLife) {
    TargetRange range;
    Enemy& enemy = range.Target();
    DamageDealer& dealer = range.Dealer();
    dealer.dotType = {DotType::ClotsOnDamage, DotType::AmmoRestore, DotType::SmokeScreen};
    dealer.SetDamage(7.9f);
    range.player.energy = 0;
    range.Strike(dealer, enemy);
    EXPECT_EQ(range.Count("gem_small"), 3);
    EXPECT_EQ(range.player.energy, 2);
    EXPECT_TRUE(enemy.status.isSmokeScreened);

    range.stats.thePlague = 5;
    // Switching the dealer off and on starts a new life, which drops the three entries set above.
    // Two strikes in that life must still leave a single plague entry.
    for (int life = 0; life < 2; ++life) {
        dealer.Object().SetActive(false);
        dealer.Object().SetActive(true);
        range.Strike(dealer, enemy);
        range.Strike(dealer, enemy);
        EXPECT_EQ(dealer.dotType, std::vector{DotType::Plague});
    }
}

TEST(DamageDealer, ARupturedGiftMakesCritsBleedWithoutPilingUpEntries) {
    TargetRange range;
    Enemy& enemy = range.Target();
    DamageDealer& dealer = range.Dealer();
    range.stats.rupturedGift = 1;
    // This hit is no crit, so the item must not cause bleeding yet.
    range.Strike(dealer, enemy);
    EXPECT_FALSE(enemy.status.bleeding);

    dealer.critChance = 2;
    for (int hit = 0; hit < 3; ++hit) range.Strike(dealer, enemy);
    EXPECT_TRUE(enemy.status.bleeding);
    EXPECT_EQ(dealer.dotType, std::vector{DotType::Bleeding});
}

TEST(DamageDealer, ItemsActOnceForEachCooldown) {
    TargetRange range;
    Enemy& enemy = range.Target();
    DamageDealer& dealer = range.Dealer();
    // Resets the health first, so the result is what this pair of hits healed. No time passes
    // between the two, and a cooldown started by the first still holds at the second.
    const auto healingFromTwoHits = [&] {
        range.player.hp = 10;
        range.Strike(dealer, enemy);
        range.Strike(dealer, enemy);
        return range.player.hp - 10;
    };
    range.stats.lifeStealChance = 2;
    // The second hit falls into the cooldown. Once the dealer ignores it, both hits heal and the
    // result is 2.
    EXPECT_EQ(healingFromTwoHits(), 1);
    dealer.lifeStealIgnoreCooldown = true;
    EXPECT_EQ(healingFromTwoHits(), 2);
    range.stats.lifeStealChance = 0;
    range.stats.blodiedAlabard = 3;
    EXPECT_EQ(healingFromTwoHits(), 3);
    range.stats.tribalMachete = 2;
    dealer.critChance = 2;
    EXPECT_EQ(healingFromTwoHits(), 7);

    range.stats.claw = 2;
    range.stats.execution = 1;
    enemy.status.plagued = true;
    // Called for its two hits alone, which set off the claw and the execution. The healing does
    // not matter here.
    healingFromTwoHits();
    // Read after those hits, so the difference holds just the delayed damage: 2 * 3 for the
    // slashes and 20 for the guillotine.
    const float before = enemy.hp;
    range.RunSeconds(0.6f);
    EXPECT_EQ(before - enemy.hp, 2 * 3 + 20) << "two slashes and a guillotine";
    range.RunSeconds(4);
    EXPECT_FALSE(range.stats.executionCooldown || range.stats.healAxeCooldown ||
                 range.stats.crithealCooldown);
}

TEST(DamageDealer, EatsAsManyEnemyBulletsAsItMay) {
    TargetRange range;
    DamageDealer& eater = range.Dealer();
    eater.eatingCount = 1;
    // Hands the bullet's collider straight to the eater, so the outcome does not depend on flight
    // or on physics steps.
    const auto isEaten = [&](bool isEnemy) {
        SceneObject& bullet = SpawnPooled(range.Find<Template>("bullet_first"), {});
        bullet.Get<DamageDealer>()->isEnemy = isEnemy;
        eater.Trigger(*bullet.Get<Collider>());
        return !bullet.IsActive();
    };
    // The player's own bullet is spared and does not use up the count of one. The first enemy
    // bullet does, so the second survives.
    EXPECT_FALSE(isEaten(false));
    EXPECT_TRUE(isEaten(true));
    EXPECT_FALSE(isEaten(true));
    EXPECT_EQ(eater.BaseDamage(), 12.5f);
}

}  // namespace
