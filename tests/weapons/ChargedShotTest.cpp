/*
 * Checks the gun's charged shot: how it is earned by hits, aimed and released with one button, and
 * cleaned up when something interrupts it. The fixture marks the shot as owned in the preferences
 * and stops ordinary fire. Tests hand out charges through myViralShots or earn them with Hit, then
 * press the button and compare charges, time scale and the player's energy. Frames must run after
 * a change of state or input before its effect can be seen.
 */
#include "core/GameManager.h"
#include "engine/base/Time.h"
#include "interface/SaveKeys.h"
#include "interface/endings/VicotryScreenHandler.h"
#include "weapons/FiringRange.h"

namespace {

using enum ItemSO::Punishment;

constexpr Key button = Key::F;

struct ChargedShotTest : testing::Test {
    ChargedShotTest() {
        Preferences::SetInt(SaveKeys::viralShot, 1);
        gun.canShoot = false;
        range.RunSeconds(1.5f);
    }

    // The shot starts one unit short of the dummy, and the pause lets it land before the caller
    // looks at the charge.
    void Hit(float damage) {
        range.Shoot("bone_shot", {2, 0}).SetDamage(damage);
        range.RunSeconds(0.2f);
    }

    FiringRange range;
    Weapon& gun = *Weapon::instance;
    Enemy& dummy = range.Dummy({3, 0});
};

}  // namespace

TEST_F(ChargedShotTest, EveryVariantHurtsAndInfectsWithoutChargingTheNext) {
    struct Case {
        ItemSO::Punishment punishment;
        float leastDamage;
    };
    constexpr Case cases[] = {
        {None, 16},  {Strike, 14}, {Barrage, 9},  {Ascend, 12}, {ItemSO::Punishment::Burst, 18},
        {Laser, 8},  {Rend, 4},    {Shatter, 10}, {Smite, 8},   {RocketBarrage, 24},
        {Ascend, 12}};  // again, from the pool
    const LogWatch log;
    for (const auto& [punishment, leastDamage] : cases) {
        SCOPED_TRACE(static_cast<int>(punishment));
        Enemy& target = range.Dummy({-3, 0});
        // Takes the fixture's own dummy out of the way, so that the shot goes for the new target
        // on the other side.
        dummy.untargettable = true;
        dummy.Object().SetPosition({0, 200});
        ItemSO upgrade;
        upgrade.punishment = punishment;
        gun.ApplyBulletsBoost(upgrade, true, false);
        gun.myViralShots = 1;
        range.RunFrames();
        range.Tap(button);
        range.RunSeconds(3);
        EXPECT_LE(target.hp, FiringRange::dummyHealth - leastDamage);
        EXPECT_EQ(target.status.viralCount, 1);
        // The shot spends its charge, and the damage that it deals must not count towards the next
        // one.
        EXPECT_EQ(gun.myViralShots, 0);
        EXPECT_EQ(gun.viralShotRechargeTime, 0);
        target.Die(false);
        FiringRange::Catch();
    }
    // A second warning here would mean that another variant has no handling of its own.
    EXPECT_THAT(log.warnings, testing::ElementsAre("Punishment type not handled!")) << "the plain shot only";
}

TEST_F(ChargedShotTest, HitsFillItUpToItsCapacityOnceItIsOwned) {
    gun.maxViralShots = 2;
    // A hit of 60 is not enough for a charge, and 16 more completes it at 76 and empties the
    // meter. The next 76 earns the second charge. The one after that finds no room, so the meter
    // stays full.
    Hit(60);
    EXPECT_EQ(gun.myViralShots, 0);
    Hit(16);
    EXPECT_EQ(gun.myViralShots, 1);
    EXPECT_EQ(gun.viralShotRechargeTime, 0);
    Hit(76);
    Hit(76);
    EXPECT_EQ(gun.myViralShots, 2);
    EXPECT_GE(gun.viralShotRechargeTime, gun.viralShootMaxTime);

    range.Tap(button);
    Hit(76);
    EXPECT_EQ(gun.myViralShots, 1) << "too soon after a shot";

    // Losing ownership also takes away the charge that is left.
    Preferences::SetInt(SaveKeys::viralShot, 0);
    range.RunFrames();
    EXPECT_EQ(gun.myViralShots, 0);
}

TEST_F(ChargedShotTest, AimingSlowsTimeAndHoldsFireUntilReleasedEvenWithoutATarget) {
    gun.myViralShots = 1;
    range.RunFrames();
    range.Press(button);
    // The gun may fire again from here, so an unchanged count of rounds shows that aiming is what
    // holds it back.
    gun.canShoot = true;
    const int rounds = Player::instance->energy;
    // The freeze ends while the button is still down. Time has to return to the half speed of
    // aiming, not to full speed.
    GameManager::instance->Freeze(0.1f);
    range.RunFrames(60);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(Player::instance->energy, rounds);

    // Without an enemy to shoot at, the release ends the aiming but keeps the charge.
    dummy.Die(false);
    range.RunFrames(2);
    range.Release(button);
    range.RunFrames();
    EXPECT_FALSE(gun.isAiming);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(gun.myViralShots, 1);
}

TEST_F(ChargedShotTest, NothingSticksWhenThePlayerIsHiddenWhileAimingOrFiring) {
    SceneObject& body = *Player::instance->graphic;
    // Switches the player's graphic off for a frame and on again, which interrupts whatever was
    // running on it.
    const auto hideForAMoment = [&] {
        body.SetActive(false);
        range.RunFrames();
        body.SetActive(true);
        range.RunFrames();
    };
    gun.punishment = RocketBarrage;
    gun.myViralShots = 1;
    range.RunFrames();
    range.Press(button);
    range.RunFrames();
    ASSERT_TRUE(gun.isAiming);
    hideForAMoment();
    EXPECT_FALSE(gun.isAiming);
    EXPECT_EQ(Time::Scale(), 1);

    range.Release(button);
    range.RunFrames(2);
    ASSERT_EQ(gun.myViralShots, 0);
    // The barrage has just begun when the player vanishes. The gun must still come free, which
    // shows in the rounds that it spends afterwards.
    hideForAMoment();
    const int rounds = Player::instance->energy;
    gun.canShoot = true;
    range.RunSeconds(0.5f);
    EXPECT_LT(Player::instance->energy, rounds);
}

TEST_F(ChargedShotTest, CannotBeAimedUnderAScreenThatOnlySlowsTime) {
    gun.myViralShots = 1;
    VicotryScreenHandler::instance->StartAnimation(VicotryScreenHandler::Ending::ThePlague);
    range.RunFrames();
    // Remembers the screen's own slow motion, which a tap must neither deepen nor undo.
    const float slowed = Time::Scale();
    range.Tap(button);
    EXPECT_EQ(Time::Scale(), slowed);
    EXPECT_EQ(gun.myViralShots, 1);
}
