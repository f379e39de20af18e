/*
 * Flies single bullets along an empty lane above the player and checks where they end, whom they
 * hurt and what they leave behind. The templates below are built so that the expected distances
 * can be worked out by hand. Shoot takes a bullet from the pool, a test may then change its
 * fields, and Finish runs the game until the bullet is inactive and returns its place relative to
 * the start of the lane. Because bullets are reused, several tests repeat a shot to show that
 * nothing carries over from an earlier life.
 */
#include "core/PooledParticle.h"
#include "engine/base/Time.h"
#include "playtest/AllocationCount.h"
#include "weapons/FiringRange.h"

namespace {

// A slug covers 8 units in its one second if nothing stops it, and its variants change what they
// name. In bullet_first the Bullet stands ahead of the DamageDealer, so that hits are also tested
// in that order of components.
constexpr std::string_view bullets = R"(
  slug:
    extends: player_bullet
    Bullet: {speed: 8, initialSpeed: 8, speedDecay: 0, lifetime: 1, damage: 10}
  bullet_first:
    layer: PlayerShot
    Bullet: {speed: 8, damage: 10}
    DamageDealer: {}
    CircleCollider: {radius: 0.1, isTrigger: true}
  slowing_slug: {extends: slug, Bullet: {speedDecay: 1}}
  capped_slug: {extends: slug, Bullet: {speedDecay: 16, capSpeed: true}}
  boomerang_slug: {extends: slug, Bullet: {speedDecay: 16}}
  restarting_slug:
    extends: slug
    Bullet: {speedDecay: 16, lifetime: 9, affectedBySpeed: true, maxSlowDownAndRestart: 2,
             restartSpeed: 4, restartSpeedDecay: 8}
  seeding_slug:
    extends: slug
    Bullet: {useRbSpeed: false, lifetime: 9, keepSpawning: [seed], spawnTimer: 0.1, maxSpawn: 2,
             destroyAfterSpawning: true, spawnOnDeath: seed}
  seed: {extends: slug, Bullet: {useRbSpeed: false, lifetime: 9}}
  turning_orb: {extends: enemy_bullet, Bullet: {customRedirectCount: 1, customSpeedOnRedirect: 6}}
  stray_orb: {extends: enemy_bullet, Bullet: {speed: 5, lifetime: 0.3}}
)";

constexpr Vec2 lane{0, 3};  // clear of the player and its floor

/// A range whose gun keeps out of it.
struct BulletTest : testing::Test, FiringRange {
    BulletTest() : FiringRange(bullets) { Weapon::instance->canShoot = false; }

    /// Where it ended, from the start of the lane.
    Vec2 Finish(const Bullet& bullet) {
        // A pooled bullet is switched off at its end, not destroyed, so its position can still be
        // read afterwards. The expectation fails if the bullet outlasts the time that RunUntil
        // allows.
        EXPECT_TRUE(RunUntil([&] { return !bullet.Object().IsActive(); }));
        return bullet.Position() - origin - lane;
    }
};

TEST_F(BulletTest, CoversItsRangeInEveryLife) {
    // Slowing: 8 * 1 - 1 / 2 = 7.5. Capped: it stands still after 8 / 16 = 0.5 s, having flown 2.
    // Boomerang: the speed runs on below zero, and 8 - 16 / 2 = 0 brings it back to its start.
    // Restarting: 2 for the first stretch, then two restarts at speed 4 and decay 8, each worth 4
    // * 4 / (2 * 8) = 1, so 4 in all.
    const std::pair<const char*, float> ranges[] = {
        {"slowing_slug", 7.5f}, {"capped_slug", 2}, {"boomerang_slug", 0}, {"restarting_slug", 4}};
    for (const auto& [name, range] : ranges) {
        // The second life reuses the pool, so a speed or a count of restarts left over from the
        // first would change the distance.
        for (int life = 0; life < 2; ++life) EXPECT_NEAR(Finish(Shoot(name, lane)).x, range, 0.15f) << name;
    }
}

TEST_F(BulletTest, FliesTwiceAsFastFromThePoolAndNotAtAllInAPause) {
    const Bullet& pooled = Shoot("slug", lane);
    const SceneObject& loose = Spawn("slug", origin + lane);
    RunFrames(10);
    // The ten frames that follow pass with time stopped, so the distances below must be those of
    // the first ten alone.
    Time::SetScale(0);
    RunFrames(10);
    EXPECT_NEAR(pooled.Position().x, 1.6f, 0.01f);
    EXPECT_NEAR(loose.Position().x, 0.8f, 0.01f);
}

TEST_F(BulletTest, HitsOnceAndHurtsBeforeItEndsHoweverItIsAuthored) {
    Enemy& dummy = Dummy(lane + Vec2{3, 0});
    for (const char* name : {"slug", "bullet_first"}) {
        dummy.hp = dummyHealth;
        Stats::instance->landedShots = 0;
        EXPECT_LT(Finish(Shoot(name, lane)).x, 3) << name;
        EXPECT_EQ(dummy.hp, dummyHealth - 10) << name;
        EXPECT_EQ(Stats::instance->landedShots, 1) << name;
    }
    // A shot away from the dummy misses and sets the count of landed shots from 1 back to 0.
    Finish(Shoot("slug", lane, 180));
    EXPECT_EQ(Stats::instance->landedShots, 0);
}

TEST_F(BulletTest, SkipsNeitherAThinWallNorAnEnemyAtAnySpeedOrPhysicsStep) {
    Spawn("range_wall", origin + lane + Vec2{-5, 0});
    const Enemy& dummy = Dummy(lane + Vec2{5, 0});
    for (const float step : {1.0f / 60, 0.04f}) {
        Time::SetFixedStep(step);
        // The speeds climb in 17 steps from 8 to about 147.9. With a physics step of 0.04 s the
        // fastest makes 147.9 * 0.04, about 5.9 units at a time, while the wall is only 0.5 thick.
        for (float speed = 8; speed < 150; speed *= 1.2f) {
            // The dummy is not healed in between. Its 34 hits of 10 take 340 of its 1000 health,
            // so it lives through both physics steps.
            const float health = dummy.hp;
            for (const float side : {-1, 1}) {
                Bullet& bullet = Shoot("slug", lane, side < 0 ? 180 : 0);
                bullet.Launch(speed);
                EXPECT_NEAR(Finish(bullet).x, 5 * side, 0.7f) << "speed " << speed << ", step " << step;
            }
            EXPECT_EQ(dummy.hp, health - 10) << "speed " << speed << ", step " << step;
        }
    }
}

TEST_F(BulletTest, BouncesOffGroundWithFourFifthsOfItsSpeedUntilItHasNoBounceLeft) {
    // The walls are 0.5 wide and stand at 2 and -2, which puts their inner faces at 1.75 and
    // -1.75.
    Spawn("range_wall", origin + lane + Vec2{2, 0});
    Spawn("range_wall", origin + lane + Vec2{-2, 0});
    Bullet& bullet = Shoot("slug", lane, 10);
    bullet.bouncies = 1;
    // With so long a life it is the second wall that ends the bullet, not its age.
    bullet.lifetime = 9;
    EXPECT_NEAR(Finish(bullet).x, -1.75f, 0.15f);
    // One bounce leaves 8 * 0.8 = 6.4 and mirrors the angle of 10 degrees to 170.
    EXPECT_FLOAT_EQ(bullet.speed, 6.4f);
    EXPECT_NEAR(bullet.velocity.Angle(), 170, 0.1f);
}

TEST_F(BulletTest, EndsOnTheLastEnemyThatItMayPierce) {
    const Enemy* row[] = {&Dummy(lane + Vec2{1, 0}), &Dummy(lane + Vec2{3, 0}), &Dummy(lane + Vec2{5, 0}),
                          &Dummy(lane + Vec2{7, 0})};
    // The first bullet hurts three enemies and ends on the third, the second ends on the first.
    // The nearest enemy thus loses 20, the next two 10 each and the last nothing.
    for (const int count : {3, 1}) {
        Bullet& bullet = Shoot("slug", lane);
        bullet.piercingCount = count;
        Finish(bullet);
    }
    std::vector<float> lost;
    for (const Enemy* enemy : row) lost.push_back(dummyHealth - enemy->hp);
    EXPECT_THAT(lost, testing::ElementsAre(20, 10, 10, 0));
}

TEST_F(BulletTest, HomesOnAnEnemyAndAnEnemysTurnsOnThePlayer) {
    // The dummy is 3 above the lane, so a slug that flew straight on would miss it.
    const Enemy& dummy = Dummy(lane + Vec2{4, 3});
    Bullet& homing = Shoot("slug", lane);
    homing.canHome = true;
    homing.homingTime = 1;
    homing.homingStrength = 15;
    Finish(homing);
    EXPECT_LT(dummy.hp, dummyHealth);

    const float health = Player::instance->hp;
    // The orb starts 3 above the player and flies sideways, so it can reach the player only by
    // turning.
    Finish(Shoot("turning_orb", lane, 180));
    EXPECT_LT(Player::instance->hp, health);
}

TEST_F(BulletTest, AnEnemysShotPassesOtherEnemiesWithoutCountingAsAHit) {
    const Enemy& dummy = Dummy(lane + Vec2{1, 0});
    Shoot("turning_orb", lane);
    RunSeconds(0.45f);
    // Finding the orb still in flight proves that it went through the dummy and was not used up by
    // it.
    EXPECT_EQ(Catch().size(), 1);
    EXPECT_EQ(dummy.hp, dummyHealth);
    EXPECT_EQ(Stats::instance->landedShots, 0);
}

TEST_F(BulletTest, OnlyAShotOfThePlayersThatMissesEndsItsStreakOfHits) {
    Spawn("range_wall", origin + lane + Vec2{1, 0});
    Stats::instance->landedShots = 4;
    Finish(Shoot("stray_orb", lane, 180));  // runs out
    // The wall's face is 0.75 away and the orb's range is 5 * 0.3 = 1.5, so it gets to the wall
    // before it runs out.
    Finish(Shoot("stray_orb", lane));       // meets the wall
    EXPECT_EQ(Stats::instance->landedShots, 4);
    Finish(Shoot("slug", lane));
    EXPECT_EQ(Stats::instance->landedShots, 0);
}

TEST_F(BulletTest, SpawnsAlongItsWayAndOnceAsItEnds) {
    Bullet& bullet = Shoot("seeding_slug", lane);
    Finish(bullet);
    // A second Die on a bullet that has already ended must not spawn another seed. The seeds live
    // for 9 s, so they are all still there to be counted.
    bullet.Die();
    EXPECT_EQ(Catch().size(), 4);
}

TEST_F(BulletTest, GrowsHeavierAndSlower) {
    Bullet& bullet = Shoot("slug", lane);
    // One second of life holds two full periods of 0.4 s. Damage grows to 10 * 1.1 * 1.1 = 12.1
    // and speed falls to 8 * 0.8 * 0.8 = 5.12.
    bullet.increaseSizeTimerMax = 0.4f;
    Finish(bullet);
    EXPECT_FLOAT_EQ(bullet.damageDealer->BaseDamage(), 12.1f);
    EXPECT_FLOAT_EQ(bullet.speed, 5.12f);
    EXPECT_FLOAT_EQ(bullet.Object().LocalScale().x, 1.3f);
}

TEST_F(BulletTest, SplintersExplosionsAndMortarsAllDrawBlood) {
    using Arm = void (*)(Bullet&);
    // Each case gives what the bullet does, where the dummy stands from the lane, and the least
    // damage due. The dummy is above or behind the slug, out of its straight path, so the wound
    // has to come from the effect.
    const std::tuple<Arm, Vec2, float> cases[] = {
        {[](Bullet& bullet) { bullet.Shatter(); }, {0, 2}, 2},
        {[](Bullet& bullet) { bullet.canExplode = true, bullet.OnHit(*FindFirst<Enemy>()); }, {-1, 0}, 5},
        {[](Bullet& bullet) { bullet.Mortar(); }, {0.4f, 1.5f}, 12},
    };
    Enemy& dummy = Dummy(lane);
    for (const auto& [act, place, damage] : cases) {
        dummy.hp = dummyHealth;
        dummy.Object().SetPosition(origin + lane + place);
        act(Shoot("slug", lane));
        RunSeconds(2);
        EXPECT_GE(dummyHealth - dummy.hp, damage);
        // The upper bound catches an effect that hurts the same enemy over and over.
        EXPECT_LE(dummyHealth - dummy.hp, 2 * (damage + Stats::instance->flatDamage));
    }
}

TEST_F(BulletTest, AWarmVolleyAllocatesNothingAndItsSparksAreRationed) {
    const Enemy& dummy = Dummy(lane + Vec2{2, 0});
    const auto sparks = [] {
        int count = 0;
        for (const PooledParticle& effect : FindAll<PooledParticle>())
            count += effect.Object().name == "hit_spark";
        return count;
    };
    int64_t allocations = 0;
    // The first volleys may fill pools and grow buffers. The variable is overwritten each time, so
    // the check at the end sees the last volley alone.
    for (int volley = 0; volley < 3; ++volley) {
        const int64_t before = AllocationCount();
        for (int i = 0; i < 20; ++i) Shoot("slug", lane);
        RunSeconds(0.25f);
        // Taken before sparks() and the expectations run, so that their own allocations are not
        // counted.
        allocations = AllocationCount() - before;
        EXPECT_EQ(sparks(), 4);
        // Gives the sparks time to go out, since the next volley expects to find four again and
        // not eight.
        RunSeconds(3);
    }
    EXPECT_EQ(dummy.hp, dummyHealth - 600);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
