/*
 * Checks what becomes of damage once it reaches its receiver, and how a push moves a body.
 * BossLimiter is tested alone with its time advanced by hand, and then once more through a real
 * boss. The player's and the enemies' receivers are compared with the records they keep in the
 * preferences and in GameManager as well as with the health lost. Knockback runs in a small world
 * of its own, except where it needs a real enemy.
 */
#include "core/GameManager.h"
#include "engine/physics/Body.h"
#include "interface/SaveKeys.h"
#include "interface/hud/DamageIndicator.h"
#include "support/TargetRange.h"
#include "weapons/damage/Knockback.h"

namespace {

TEST(BossLimiter, ShieldsTheOpeningAndDampsABarrage) {
    // Waits add up, so the first three hits come at 0, 2 and 6.1 s while the opening shield wears
    // off from 8 to the full 100. Hits 0.06 s apart are then damped from the third in the row on,
    // to 85 and about 56.7, and a pause of 4.1 s restores the full hit.
    const struct {
        float wait, expected;
    } hits[] = {{0, 8},      {2, 50.75f},         {4.1f, 100}, {0.06f, 100},
                {0.06f, 85}, {0.06f, 170 / 3.0f}, {4.1f, 100}};
    BossLimiter limiter;
    for (const auto& [wait, expected] : hits) {
        limiter.Advance(wait);
        EXPECT_NEAR(limiter.Limit(100, 1000), expected, 0.01f);
    }
    // After one enormous hit the next is cut to 8 again, just as at the very start.
    limiter.Limit(1e6f, 1000);
    EXPECT_NEAR(limiter.Limit(100, 1000), 8, 0.01f);
}

TEST(HitReceiver, ThePlayerLosesWholePointsAndIsThenSafeForAMoment) {
    TargetRange range;
    const auto lossFrom = [&](float damage) {
        range.player.hp = 30;
        range.player.Get<HitReceiver>()->ApplyHit(damage, false);
        return 30 - range.player.hp;
    };
    // Halves go to the even neighbour: 2.5 costs 2 here and 3.5 costs 4 below.
    EXPECT_EQ(lossFrom(2.5f), 2);
    EXPECT_TRUE(GameManager::instance->isFrozen);
    range.RunSeconds(0.75f);
    EXPECT_EQ(lossFrom(5), 0) << "the hit-stop does not count";
    range.RunSeconds(0.25f);
    for (bool* shield : {&range.player.untouchable, &GameManager::instance->dialogueStarted}) {
        *shield = true;
        EXPECT_EQ(lossFrom(5), 0);
        *shield = false;
    }
    EXPECT_EQ(lossFrom(3.5f), 4);
    // 2 + 4 = 6, so the hits that were warded off leave no trace in the record.
    EXPECT_EQ(Preferences::GetInt(SaveKeys::damageTaken), 6);
}

TEST(HitReceiver, AnEnemysHitsAreRecordedUntilItIsBackInThePool) {
    TargetRange range;
    Enemy& enemy = range.Target();
    Enemy& boss = range.Target("boss_target", {3, 2});
    enemy.hitReceiver->bossEnemy = &boss;
    // The first three add up to 1000.5 and kill the enemy. The fourth meets a dead one and must
    // change neither the records nor the boss.
    for (const float damage : {0.2f, 399.8f, 600.5f, 5000.0f}) enemy.hitReceiver->ApplyHit(damage, true);

    EXPECT_FALSE(enemy.Object().IsActive());
    EXPECT_NEAR(boss.hp, 1000 - 0.15f * 1000.5f, 0.01f);
    EXPECT_EQ(GameManager::instance->critHit, 3);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::hitsinflicted), 3);
    // Each hit is cut to whole points before it is added: 0 + 399 + 600 = 999.
    EXPECT_EQ(Preferences::GetInt(SaveKeys::totalDamageDealt), 999);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::maxDamageRecord), 600);
    std::vector<int> shown;
    for (const DamageIndicator& number : FindAll<DamageIndicator>()) shown.push_back(number.damage);
    // A shown number is at least 1 and at most 99, so 0.2 appears as -1 and both large hits as
    // -99.
    EXPECT_THAT(shown, testing::ElementsAre(-1, -99, -99));
}

TEST(HitReceiver, ABossesProtectionRunsOutOnTheTick) {
    TargetRange range;
    Enemy& boss = range.Target("boss_target");
    DamageDealer& dealer = range.Dealer();
    EXPECT_NEAR(range.Strike(dealer, boss), 0.8f, 0.001f);
    range.RunSeconds(5);
    EXPECT_NEAR(range.Strike(dealer, boss), 10, 0.001f);
}

TEST(Knockback, FadesOutAndRefusesASecondPushMeanwhile) {
    TestWorld world("templates: {puck: {Body: {gravityScale: 0}, Knockback: {}}}");
    const struct {
        void (Knockback::*push)(Vec2, float, float);
        Vec2 travel;
    } cases[] = {{&Knockback::ApplyKnockback, {3, 0}},
                 {&Knockback::Dash, {3, 0}},
                 {&Knockback::ApplyDashForce, {2, 0}},
                 {&Knockback::DashSmooth, {5.4f, -10}}};
    // The direction has length 2 but counts as one of length 1: a speed of 6 that fades evenly
    // over 1 s covers 6 / 2 = 3 units.
    for (const auto& [push, travel] : cases) {
        Knockback& puck = *world.Spawn("puck").Get<Knockback>();
        (puck.*push)({2, 0}, 6, 1);
        // A push this strong would carry the puck far upwards if it were accepted during the
        // first.
        puck.ApplyKnockback({0, 1}, 50, 1);
        ASSERT_TRUE(world.RunUntil([&] { return !puck.isKnockedBack; }));
        EXPECT_NEAR(puck.Position().x, travel.x, 0.2f);
        EXPECT_NEAR(puck.Position().y, travel.y, 0.2f);
        EXPECT_LT(puck.Get<Body>()->velocity.Length(), 0.15f);
    }
}

TEST(Knockback, AGroundEnemyIsNeverLifted) {
    TargetRange range;
    Enemy& enemy = range.Target();
    enemy.useGravity = true;
    enemy.knockback->ApplyKnockback({1, 5}, 4, 0);
    // The upward part is dropped and the sideways part gets the whole strength of 4, not just its
    // share of the slanted direction.
    EXPECT_EQ(enemy.rb->velocity, (Vec2{4, 0}));
}

}  // namespace
