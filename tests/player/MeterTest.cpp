/*
 * Checks the meters behind three masks' abilities: charges that refill with time, kinetic charges
 * won by hopping, and rage won by shooting an enemy. Each test builds its own fight, sets stats or
 * meter fields by hand, runs game time, then reads the meter and the stats that follow from it.
 * The handlers are reached through static instances, so the fight has to exist before one of them
 * is read.
 */
#include "core/Spawn.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "player/MaskedFight.h"
#include "player/abilities/KineticHandler.h"
#include "player/abilities/RageBarHandler.h"
#include "weapons/beams/LightningEffect.h"
#include "weapons/damage/DamageDealer.h"

namespace {

using DotType = DamageDealer::DotType;

// The waits put one refill between 1.3 and 1.6 seconds. The third tap comes 2.3 seconds after the
// first use but only 1.3 after the second, so a wait still running from the first use would have
// given a charge by then and let the tap through.
TEST(CooldownTest, ChargesComeBackOneAtATimeAndEachUseStartsTheWaitOver) {
    MaskedFight fight("crow");
    const Cooldown& charges = fight.charges;
    fight.stats.abilityCharges = 1;
    fight.stats.cooldownMulti = 2;
    fight.RunFrames();
    ASSERT_EQ(charges.abilityCharges, 2);

    fight.UseAbility();
    fight.RunSeconds(1);
    fight.UseAbility();
    fight.RunSeconds(1.3f);
    fight.UseAbility();
    EXPECT_FALSE(fight.player.untouchable) << "nothing happens without a charge";
    EXPECT_EQ(charges.abilityCharges, 0);
    fight.RunSeconds(0.3f);
    EXPECT_EQ(charges.abilityCharges, 1);
    fight.RunSeconds(1.5f);
    EXPECT_EQ(charges.abilityCharges, 2);

    fight.Hold(MouseButton::Right);
    fight.RunSeconds(0.5f);
    EXPECT_EQ(charges.abilityCharges, 1) << "a held button counts once";
}

TEST(CooldownTest, ItemsAndHitsShortenTheWait) {
    MaskedFight fight("crow");
    Cooldown& charges = fight.charges;
    Enemy& enemy = fight.Dummy({3, 1});
    // The dummy comes before this because making it runs two frames, which would count the wait
    // down. No frame runs from here on, so 2.5 left after 1.5 off means a wait of 4.
    charges.UseSkill();
    DamageDealer& dealer = *SpawnPooled(fight.Find<Template>("bone_shot"), {}).Get<DamageDealer>();
    dealer.reduxCooldownOnHit = 1.5f;
    dealer.Trigger(*enemy.Get<Collider>());
    EXPECT_FLOAT_EQ(charges.cooldown, 2.5f);

    fight.stats.deathDrainTimer = 2;
    enemy.Die(false);
    EXPECT_FLOAT_EQ(charges.cooldown, 2.5f - 0.25f * 3);

    fight.stats.heartglassSurge = 10;
    charges.abilityCharges = 1;
    charges.UseSkill();
    EXPECT_FLOAT_EQ(charges.cooldown, 0.3f);
}

class KineticTest : public testing::Test {
protected:
    KineticTest() { meter.kineticChargesTimePerBar = 0.3f; }

    // Kicks the player upwards whenever it stands on the ground, for at most 600 frames. A failed
    // assert leaves only this helper; the calling test goes on.
    void HopUntilCharged(int charges) {
        for (int frame = 0; frame < 600 && meter.currentCharges < charges; ++frame) {
            if (fight.player.isGrounded) fight.player.rb->velocity.y = 3;
            fight.RunFrames();
        }
        ASSERT_EQ(meter.currentCharges, charges);
    }

    MaskedFight fight{"ostrich"};
    KineticHandler& meter = *KineticHandler::instance;
};

TEST_F(KineticTest, StandingStillLosesChargesUnlessTheMeterIsFull) {
    HopUntilCharged(2);
    EXPECT_FLOAT_EQ(fight.stats.agilityMulti, 1.25f);
    fight.RunSeconds(0.9f);
    EXPECT_GE(meter.currentCharges, 2);
    fight.RunSeconds(1);
    EXPECT_EQ(meter.currentCharges, 0);

    HopUntilCharged(4);
    fight.RunSeconds(3);
    EXPECT_FLOAT_EQ(fight.stats.agilityMulti, 1.35f);
    EXPECT_FLOAT_EQ(fight.stats.bulletSpeed, 1.1f);
}

// The kick takes its damage from the full meter, 6 * 1.35 = 8.1, though agility reads 1.15 once
// the charges are spent.
TEST_F(KineticTest, AFullDashSpendsEverythingOnALongShockingKick) {
    HopUntilCharged(4);
    fight.player.UseSkill();
    EXPECT_FLOAT_EQ(meter.ostrichDash->BaseDamage(), 6 * 1.35f);
    EXPECT_THAT(meter.ostrichDash->dotType,
                testing::ElementsAre(DotType::Electricshock, DotType::Electricshock));
    EXPECT_FLOAT_EQ(fight.stats.agilityMulti, 1.15f);
    EXPECT_FLOAT_EQ(fight.stats.bulletSpeed, 1);
    fight.RunSeconds(0.22f);
    EXPECT_TRUE(fight.player.dashing);
    EXPECT_NE(FindFirst<LightningEffect>(), nullptr);
    fight.RunSeconds(0.1f);
    EXPECT_FALSE(fight.player.dashing);
}

// Two gains in the same frame add up to 1.2 gains, not 2: 1.2 * 0.468 = 0.5616. Nothing has
// drained after 0.9 seconds, and about 0.3 has gone after 1.3.
TEST(RageTest, AFlurryCountsForLittleAndIdlenessDrainsIt) {
    MaskedFight fight("wolf");
    RageBarHandler& rage = *RageBarHandler::instance;
    constexpr float gain = 0.25f * 1.872f;
    rage.AddRage(1.7f);
    rage.AddRage(1.7f);
    fight.RunSeconds(0.9f);
    EXPECT_NEAR(rage.currentRage, 1.2f * gain, 0.001f);
    fight.RunSeconds(0.4f);
    EXPECT_NEAR(rage.currentRage, 1.2f * gain - 0.3f, 0.04f);
}

TEST(RageTest, TheWolfShootsItselfIntoARageAndGetsAChargeAtEitherEnd) {
    MaskedFight fight("wolf");
    const RageBarHandler& rage = *RageBarHandler::instance;
    Cooldown& charges = fight.charges;
    // Keeps waiting from refilling anything, so that the charges counted below can only come from
    // the rage.
    fight.stats.cooldownMulti = 0;
    charges.UseSkill();
    Enemy& enemy = fight.Dummy({2, 0});
    fight.gun.canShoot = true;
    for (int frame = 0; frame < 600 && !rage.isInRage; ++frame) fight.RunFrames();
    enemy.Die(false);
    fight.RunFrames();
    EXPECT_EQ(std::pair(charges.abilityCharges, charges.maxCharges), std::pair(1, 2));
    EXPECT_FLOAT_EQ(fight.stats.agilityMulti, 1.2f);

    fight.player.UseSkill();
    EXPECT_THAT(fight.player.wolfDashDealer->dotType, testing::ElementsAre(DotType::Shred));
    fight.RunSeconds(6.2f);
    EXPECT_EQ(std::pair(charges.abilityCharges, charges.maxCharges), std::pair(1, 1));
    EXPECT_FLOAT_EQ(fight.stats.agilityMulti, 1);
}

}  // namespace
