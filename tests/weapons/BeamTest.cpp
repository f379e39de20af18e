/*
 * Fires lasers and lightning at walls and dummies and checks where they end and whom they hurt.
 * The fixture stops the gun from shooting by itself, so the beams come from the tests' own calls.
 * Effects need some frames to strike and to disappear, which is why the tests run the game between
 * firing and looking.
 */
#include "engine/render/LineRenderer.h"
#include "weapons/FiringRange.h"
#include "weapons/beams/LaserBeam.h"
#include "weapons/beams/LightningEffect.h"
#include "weapons/gun/WeaponSO.h"

namespace {

constexpr float unhurt = FiringRange::dummyHealth;

struct BeamTest : testing::Test {
    BeamTest() { gun.canShoot = false; }

    // Must stay above gun: members are initialised in order of declaration, and Weapon::instance
    // is read once the range has set up the game.
    FiringRange range{{}, "  laser_gun: {extends: revolver, bullet: [bone_laser], aimSpread: 0}\n"};
    Weapon& gun = *Weapon::instance;
};

}  // namespace

TEST_F(BeamTest, ALaserEndsAtAWallOrComesBack) {
    // The wall is 0.5 wide, so its near face lies at 4.25 - 0.25 = 4, where a laser without
    // bounces has to end. It is 8 high and therefore also covers the lasers' height of 2.
    range.Spawn("range_wall", FiringRange::origin + Vec2{4.25f, 0});
    struct Case {
        int bounces;
        bool isBoomerang;
        float end;
    };
    for (const auto [bounces, isBoomerang, end] :
         {Case{0, false, 4}, {1, false, -4}, {0, true, -5 * 8 / 11.0f}}) {
        LaserBeam& laser = *range.Shoot("bone_laser", {0, 2}).laser;
        laser.laserBouncies = bounces;
        laser.laserBoomerang = isBoomerang;
        range.RunFrames();
        EXPECT_NEAR(laser.line->points.back().x, end, 0.05f);
        range.RunFrames(17);
        EXPECT_FALSE(laser.IsRunning());
    }
}

TEST_F(BeamTest, AGunsLaserHurtsEachEnemyOnceAndUpgradesCarryItFurther) {
    gun.weapon = &range.Find<WeaponSO>("laser_gun");
    // With a neutral multiplier and no flat bonus, the wounds counted below are the laser's own
    // damage.
    Stats::instance->damageMulti = 1;
    Stats::instance->flatDamage = 0;
    const std::array dummies{&range.Dummy({2, 0}), &range.Dummy({4, 0}), &range.Dummy({6, 0})};
    // Heals the whole row before it shoots, so the result holds the wounds of this one shot,
    // nearest dummy first.
    const auto fire = [&] {
        for (Enemy* dummy : dummies) dummy->hp = unhurt;
        range.RunFrames();
        gun.ShotBullet(false);
        range.RunSeconds(0.5f);
        std::vector<int> wounds;
        wounds.reserve(dummies.size());
        for (const Enemy* dummy : dummies) wounds.push_back(RoundToInt(unhurt - dummy->hp));
        return wounds;
    };
    EXPECT_EQ(fire(), (std::vector{5, 0, 0}));
    gun.bouncies = 1;
    gun.piercing = 2;
    // The first dummy still loses 5 although the laser now has a bounce and could cross it again.
    EXPECT_EQ(fire(), (std::vector{5, 5, 0}));
}

TEST_F(BeamTest, LightningLeapsAsFarAsItsMakerSays) {
    const Enemy& near = range.Dummy({0, 21.5f});
    const Enemy& far = range.Dummy({0, 24});
    // The bolt starts 1.5 below the near dummy, within its reach of 2. The far one is 4 from the
    // start and 2.5 from the near one, out of reach from either.
    LightningEffect::Strike(FiringRange::origin + Vec2{0, 20}, 3, 2);
    range.RunSeconds(0.5f);
    EXPECT_LE(near.hp, unhurt - 3);
    EXPECT_EQ(far.hp, unhurt);
    EXPECT_EQ(FindFirst<LightningEffect>(), nullptr);
}

TEST_F(BeamTest, ShockingHitsLooseTwoBoltsAndTheItemOneUntilItHasCooled) {
    range.Dummy({3, 0});
    // Counts the bolts while they are still alive, then waits until they are gone so that they do
    // not enter the next count.
    const auto boltsOfAHit = [&](std::vector<DotDamage::DotType> statuses) {
        range.Shoot("bone_shot", {2.6f, 0}).damageDealer->dotType = std::move(statuses);
        range.RunFrames(5);
        int bolts = 0;
        for ([[maybe_unused]] const LightningEffect& bolt : FindAll<LightningEffect>()) ++bolts;
        range.RunSeconds(0.5f);
        return bolts;
    };
    EXPECT_EQ(boltsOfAHit({DotDamage::DotType::Electricshock}), 2);
    Stats::instance->lightningStrike = 20;
    EXPECT_EQ(boltsOfAHit({}), 1);
    // Little more than half a second has passed since the item's last bolt, so it is still
    // cooling.
    EXPECT_EQ(boltsOfAHit({}), 0);
}
