/*
 * Gives the player one mask after another, uses its ability on dummies, shots and drops, and
 * compares wounds, speeds and timings with numbers worked out by hand. Two tables cover what many
 * masks share, the strike and the opening move; the tests after them take up what is special to
 * one mask. MaskedFight supplies the arena, the player wearing the mask and the dummies with a
 * known health. Time moves only when a test runs it, so a check right after the ability sees its
 * first instant, and pairs of waits pin down when an effect ends.
 */
#include "core/GameManager.h"
#include "core/Spawn.h"
#include "engine/scene/Scene.h"
#include "items/drops/DropBehaviour.h"
#include "player/MaskedFight.h"
#include "player/abilities/CurrentZone.h"
#include "player/abilities/FoxDiceRoll.h"
#include "player/allies/DroneAI.h"
#include "support/SoundWatch.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/damage/HitReceiver.h"

namespace {

constexpr float tolerance = 0.01f;

// Fires an enemy's bullet from a point relative to the player; angle 0 flies right and 180 left.
// The bullet belongs to the pool, so the reference is good for one flight only.
Bullet& EnemyShot(MaskedFight& fight, Vec2 offset, float angle) {
    return *SpawnPooled(fight.Find<Template>("shot_tear"), fight.player.Position() + offset, angle)
                .Get<Bullet>();
}

TEST(AbilityTest, EachStrikeWoundsAsDescribedAndLeavesThePlayerFree) {
    constexpr float mostAilmentTick = 3;  // the first comes with the hit
    // Wounds are written as products, so the factors behind a figure stay readable. The ailment is
    // a pointer to the status flag the strike must set, null if there is none.
    struct Case {
        const char* mask;
        Vec2 target;
        float wound;
        bool EnemyStatus::*ailment = nullptr;
        float healthCost = 0;
    };
    const Case cases[] = {
        {"axolotl", {2, 0}, 2 * 6},
        {"barbed_owl", {-3, 0.5f}, 2.15f, &EnemyStatus::bleeding},
        {"cat", {-2, 1}, 6},
        {"cinder_viper", {2.3f, 0.7f}, 1, &EnemyStatus::burned},
        {"cow", {3, 0}, 4},
        {"dragon", {-3, 1}, 1.1f, &EnemyStatus::burned},
        {"hare", {-1.8f, 0}, 8},
        {"jellyfish", {1, 2}, 4},
        {"original", {-2.5f, 1}, 9, nullptr, 5},
        {"ostrich", {-3, 0.5f}, 3 * 1.15f},
        {"rat", {2, 1}, 4, &EnemyStatus::plagued},
        {"shark", {-2, 0.5f}, 8 * 1.2f},
        {"turtle", {1, 0}, 10},
        {"vulture", {-3, 0.5f}, 3},
        {"wolf", {-3, 1}, 4 * 1.1f * 1.1f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.mask);
        // A new fight for each mask, so no cooldown, wound or status carries over.
        MaskedFight fight(row.mask);
        const Player& player = fight.player;
        const float gravity = player.rb->gravityScale;
        const Enemy& enemy = fight.Dummy(row.target);
        fight.player.UseSkill();
        // Read before any time runs, so the health cost must be taken at once and nothing can have
        // regenerated.
        EXPECT_EQ(player.hp, player.hpMax - row.healthCost);
        // Allows the first tick of an ailment on top of the hit. For barbed_owl, 2.15 with
        // bleeding passes from 2.14 up to 5.16, while a mask without an ailment has to match
        // within 0.01.
        const float excess = fight.FirstWound(enemy) - row.wound;
        EXPECT_GT(excess, -tolerance);
        EXPECT_LT(excess, tolerance + (row.ailment ? mostAilmentTick : 0));
        // The null check comes first, since a null member pointer must not be applied.
        EXPECT_TRUE(!row.ailment || enemy.status.*row.ailment);

        // Long enough for the abilities to run out, after which no dash, protection or changed
        // gravity may be left behind.
        fight.RunSeconds(7.5f);
        EXPECT_FALSE(player.dashing || player.untouchable || player.isHareCrush);
        EXPECT_FLOAT_EQ(player.rb->gravityScale, gravity);
    }
}

// The speeds are checked before any time has passed, so gravity and drag can't have altered them.
// The crow, for one, must leave straight up at 14 * 1.25 = 17.5.
TEST(AbilityTest, EachMoveSetsOffAtItsSpeedOutOfHarmsWay) {
    const std::pair<const char*, Vec2> cases[] = {
        {"crow", {0, 14 * 1.25f}},  {"horse", {14 * 1.1f, 14 * 0.75f}},
        {"cow", {7 * 5 * 0.9f, 0}}, {"cinder_viper", {7 * 5, 0}},
        {"wolf", {7 * 5, 0}},       {"ostrich", {7 * 4 * 1.15f, 0}},
    };
    for (const auto& [mask, velocity] : cases) {
        SCOPED_TRACE(mask);
        MaskedFight fight(mask);
        Player& player = fight.player;
        player.UseSkill();
        EXPECT_LT(Distance(player.rb->velocity, velocity), tolerance);
        // Ten points of damage in the first instant must not cost any health, because the move
        // protects the player.
        player.Get<HitReceiver>()->ApplyHit(10, false);
        EXPECT_EQ(player.hp, player.hpMax);
        // The protection is short: it has to be gone again after 0.35 seconds.
        fight.RunSeconds(0.35f);
        EXPECT_FALSE(player.dashing || player.untouchable);
    }
}

TEST(AbilityTest, TheSharkFillsItsBellyWithAKillAndEmptiesItAgain) {
    MaskedFight fight("shark");
    // One point of health makes sure the bite kills, which is what fills the belly.
    fight.Dummy({2, 0}).hp = 1;
    fight.UseAbility();
    fight.RunSeconds(4.2f);
    EXPECT_EQ(fight.player.character->maskName, "SHARK - FULL BELLY");

    const Enemy& enemy = fight.Dummy({-1.2f, 0});
    // An unusual value, so that a reset of the stats would show when the mask changes back to the
    // empty shark.
    fight.stats.luckMulti = 7;
    fight.UseAbility();
    fight.RunSeconds(0.6f);
    EXPECT_EQ(enemy.hp, fight.dummyHealth - 7 * 4);
    EXPECT_EQ(fight.player.character->maskName, "SHARK");
    EXPECT_EQ(fight.stats.luckMulti, 7) << "the run's stats stay";
}

TEST(AbilityTest, TheVultureSpitsABoneForEachCorpseAndOneWhenStarving) {
    MaskedFight fight("vulture");
    Enemy& enemy = fight.Dummy({2, 0.5f});
    GameManager::instance->vultureCorpseEaten = 16;
    for (const float bones : {16.0f, 1.0f}) {
        // Healed before each round, so a loss counts one use alone: 16 * 3 = 48 for the stored
        // corpses, then 3 for the single bone once they are spent.
        enemy.hp = fight.dummyHealth;
        fight.UseAbility();
        fight.RunSeconds(4.2f);
        EXPECT_EQ(enemy.hp, fight.dummyHealth - 3 * bones);
    }
}

TEST(AbilityTest, TheDragonRidesItsBreathOnlyInTheAir) {
    MaskedFight fight("dragon");
    Player& player = fight.player;
    fight.UseAbility();
    // On the ground the breath gives no protection. The same check turns true below, in the air.
    EXPECT_FALSE(player.untouchable);
    fight.RunSeconds(7.2f);

    const Enemy& below = fight.Dummy({1.5f, 0});
    player.PlaceAt(below.Position() + Vec2{0, 1.8f});
    // Lets the game take in that the player now hangs in the air before the ability is used.
    fight.RunFrames();
    fight.UseAbility();
    fight.RunSeconds(0.1f);
    EXPECT_TRUE(player.untouchable);
    EXPECT_EQ(player.rb->velocity.y, 6);
    // The breath must travel with the rising player instead of staying where it began.
    EXPECT_LT(Distance(fight.Object("dragon_breath").Position(), player.Position()), 0.3f);
    fight.RunSeconds(0.7f);
    EXPECT_LT(below.hp, fight.dummyHealth);
    // After 0.8 seconds the ride is over, and the gun has to be usable again.
    EXPECT_TRUE(!player.untouchable && fight.gun.canShoot);
}

TEST(AbilityTest, TheHareSlamsOntoAnEnemyForAHeavierStomp) {
    MaskedFight fight("hare");
    const Enemy& enemy = fight.Dummy({1.5f, 0});
    fight.player.PlaceAt(enemy.Position() + Vec2{0, 1.9f});
    fight.RunFrames();
    fight.player.UseSkill();
    // Straight down at 35.2, with no delay before the fall.
    EXPECT_EQ(fight.player.rb->velocity.y, -32 * 1.1f);
    fight.RunSeconds(0.15f);
    // The heavier stomp makes 1 + 1 + 9 = 11, and the hare's strike from the table above adds 8,
    // so 19 in all.
    EXPECT_EQ(enemy.hp, fight.dummyHealth - (1 + 1 + 9) - 8);
}

TEST(AbilityTest, EveryAbilityIsHeard) {
    for (const char* mask :
         {"axolotl",          "barbed_owl", "cat",      "cinder_viper", "condor", "cow",       "crow",
          "dragon",           "fox",        "hare",     "hedgehog",     "horse",  "jellyfish", "king",
          "lizard",           "octopus",    "original", "ostrich",      "owl",    "rat",       "shark",
          "shark_full_belly", "squid",      "turtle",   "vulture",      "widow",  "wolf"}) {
        SCOPED_TRACE(mask);
        MaskedFight fight(mask);
        fight.Dummy({2, 0.5f});
        // A drop within reach as well as a dummy, so that abilities which need the one or the
        // other have something to act on.
        DropBehaviour::SpawnHeart({}).Object().SetPosition(fight.player.Position() + Vec2{-1.5f, 0.5f});
        // Created after the setup, right before the ability, so the sounds it gathers come from
        // the use itself.
        const SoundWatch heard;
        fight.UseAbility();
        fight.RunSeconds(0.5f);
        EXPECT_FALSE(heard.names.empty());
    }
}

TEST(AbilityTest, TheCondorHurlsEveryDropAtAnEnemy) {
    MaskedFight fight("condor");
    const Enemy& enemy = fight.Dummy({-2, 1});
    // Both hearts lie on the far side of the player from the enemy, so they have to fly past to
    // hit. Two hits of 8 make 16, and no drop may be left over.
    for (const float x : {1.5f, 2.5f})
        DropBehaviour::SpawnHeart({}).Object().SetPosition(fight.player.Position() + Vec2{x, 0.5f});
    fight.UseAbility();
    fight.RunSeconds(1.5f);
    EXPECT_EQ(enemy.hp, fight.dummyHealth - 2 * 8);
    EXPECT_EQ(FindFirst<DropBehaviour>(), nullptr);
}

TEST(AbilityTest, TheWidowsTwoSpidersFightForFourSeconds) {
    MaskedFight fight("widow");
    const Enemy& enemy = fight.Dummy({2, 1});
    fight.UseAbility();
    fight.RunSeconds(3.8f);
    EXPECT_EQ(DroneAI::allDrones.size(), 2);
    EXPECT_LT(enemy.hp, fight.dummyHealth);
    // Checks at 3.8 and 4.2 seconds enclose the four that the spiders live.
    fight.RunSeconds(0.4f);
    EXPECT_TRUE(DroneAI::allDrones.empty());
}

TEST(AbilityTest, TheLizardPaysForATailThatLuresAndHurts) {
    MaskedFight fight("lizard");
    Enemy& enemy = fight.Dummy({3, 2});
    fight.UseAbility();
    EXPECT_EQ(fight.player.hp, fight.player.hpMax - 10);
    fight.RunSeconds(2);
    // Two seconds in, the enemy must have turned from the player to the tail. The target is asked
    // for again at the end, when the tail is gone.
    const SceneObject& tail = enemy.GetTarget();
    EXPECT_EQ(tail.name, "shed_tail");
    // Brought next to the tail by hand, so the wound doesn't depend on how fast a dummy walks.
    enemy.Object().SetPosition(tail.Position() + Vec2{0, 0.5f});
    EXPECT_EQ(fight.FirstWound(enemy), 6);
    fight.RunSeconds(3.1f);
    EXPECT_EQ(&enemy.GetTarget(), &fight.player.Object());
}

TEST(AbilityTest, TheOctopusHidesForASecondAndKeepsItsAmbushForFour) {
    MaskedFight fight("octopus");
    fight.UseAbility();
    EXPECT_TRUE(fight.player.invisible);
    fight.RunSeconds(3.8f);
    // The hiding has ended by now while the promised critical hit still waits. It lapses unused
    // between 3.8 and 4.2 seconds.
    EXPECT_TRUE(!fight.player.invisible && fight.stats.nextHitCrit);
    fight.RunSeconds(0.4f);
    EXPECT_FALSE(fight.stats.nextHitCrit);
}

TEST(AbilityTest, TheTurtleIsLightAndSoftUntilItsShellComesBack) {
    MaskedFight fight("turtle");
    // Reads the three stats afresh on each call, in the order gravity, armor, agility.
    const auto body = [&] {
        return std::array{fight.stats.gravityMultiplier, fight.stats.armor, fight.stats.agilityMulti};
    };
    fight.UseAbility();
    fight.RunSeconds(6.8f);
    // Without the shell the turtle is lighter and quicker but has half the armor. The later check
    // expects 1.5, 1 and 0.8, the values with the shell on, between 6.8 and 7.2 seconds after the
    // use.
    EXPECT_THAT(body(), testing::Pointwise(testing::FloatEq(), {1.0f, 0.5f, 1.0f}));
    const SceneObject& shell = fight.Object("shed_shell");
    EXPECT_LT(Distance(shell.Position(), fight.player.Position()), 2) << "it lies on the ground";
    fight.RunSeconds(0.4f);
    EXPECT_THAT(body(), testing::Pointwise(testing::FloatEq(), {1.5f, 1.0f, 0.8f}));
    EXPECT_FALSE(shell.IsActive());
}

TEST(AbilityTest, TheOwlTurnsOnlyItsOwnShots) {
    MaskedFight fight("owl");
    const Enemy& enemy = fight.Dummy({-3, 0.5f});
    const Bullet& hostile = EnemyShot(fight, {2, 1}, 0);
    Bullet& own = *SpawnPooled(fight.Find<Template>("bone_shot"), fight.player.Position()).Get<Bullet>();
    const float lifetime = own.lifetime;
    fight.player.UseSkill();
    // The owl's own shot gains a second of life in the same instant, while the enemy's keeps its
    // heading of 0.
    EXPECT_EQ(own.lifetime, lifetime + 1);
    EXPECT_EQ(hostile.Object().Rotation(), 0);
    EXPECT_GT(fight.FirstWound(enemy), 0);
}

TEST(AbilityTest, TheHedgehogAnswersAShotAtWhoeverFiredIt) {
    MaskedFight fight("hedgehog");
    // Stands nearer than the shooter, 2 units against about 4, so an answer aimed at the closest
    // enemy would hit the wrong one.
    const Enemy& bystander = fight.Dummy({-2, 0});
    const Enemy& shooter = fight.Dummy({4, 0.5f});
    // Becomes empty when the bullet goes, which lets the check below see that the parry used it
    // up.
    const LifeRef<Bullet> shot = &EnemyShot(fight, {1.4f, 0}, 180);
    // The shot was spawned directly, so its owner has to be filled in by hand for the answer to
    // find.
    shot->damageDealer->createdBy = &shooter.Object();
    fight.UseAbility();
    EXPECT_EQ(fight.FirstWound(shooter), 13);
    EXPECT_FALSE(shot);
    EXPECT_EQ(bystander.hp, fight.dummyHealth);
    EXPECT_EQ(fight.player.hp, fight.player.hpMax);
}

TEST(AbilityTest, TheHedgehogAlsoParriesParticles) {
    // A single hostile particle that flies left without spread. Spawned 1.6 units to the right, it
    // is bound to meet the player.
    MaskedFight fight("hedgehog", {.yaml = R"(
templates:
  hostile_spray:
    extends: spray
    DamageDealer: {isEnemy: true, damage: 5}
    ParticleColliderSimulator: {collisionLayer: [Player, PlayerShot]}
    ParticleSystem: {sprites: [feather], bursts: [{count: 1}], shape: {angle: 180, arc: 0}, speed: 6}
)"});
    const Enemy& enemy = fight.Dummy({-3, 0.5f});
    fight.Spawn("hostile_spray", fight.player.Position() + Vec2{1.6f, 0});
    fight.UseAbility();
    // The same 13 as for a parried bullet, here against the only enemy around.
    EXPECT_EQ(fight.FirstWound(enemy), 13);
    EXPECT_EQ(fight.player.hp, fight.player.hpMax);
}

TEST(AbilityTest, TheJellyfishsCurrentLiftsThePlayerAndSweepsShotsAway) {
    MaskedFight fight("jellyfish");
    const Vec2 start = fight.player.Position();
    const Bullet& shot = EnemyShot(fight, {1, 0}, 180);
    fight.UseAbility();
    fight.RunSeconds(0.6f);
    EXPECT_GT(fight.player.Position().y, start.y + 1);
    // The shot was flying level to the left. Its direction now has to point almost straight up.
    EXPECT_GT(shot.Object().Right().y, 0.9f);

    // Held still while the current goes on pushing: the pushes must be dropped, or they would all
    // be released at once after the hold.
    fight.player.stopAllMovement = true;
    fight.RunSeconds(2.6f);
    EXPECT_EQ(fight.player.externalForce, Vec2{}) << "a hold must not save the pushes up";
    EXPECT_EQ(FindFirst<CurrentZone>(), nullptr);
}

TEST(AbilityTest, TheFoxsDiePaysOrChargesByItsFace) {
    // Indexed by the rolled face, counted from 0. The gains rise by 1.2 a face and the losses in
    // the next table by 0.6.
    constexpr float good[] = {2.8f, 4, 5.2f, 6.4f, 7.6f, 8.8f};
    constexpr float bad[] = {2.4f, 3, 3.6f, 4.2f, 4.8f, 5.4f};
    MaskedFight fight("fox");
    Player& player = fight.player;
    Enemy& enemy = fight.Dummy({3, 1});
    FoxDiceRoll& die = *FoxDiceRoll::instance;
    for (int roll = 0; roll < 16; ++roll) {
        // Rolls 0, 4, 8 and 12 are lucky. They are all even and so forced good, which means that
        // luck is tried on gains alone.
        const bool isLucky = roll % 4 == 0;
        (roll % 2 == 0 ? die.forceGood : die.forceBad) = true;
        fight.stats.luckMulti = isLucky ? 5 : 1;
        // Refilled by hand, so sixteen uses can follow one another without waiting for a recharge.
        fight.charges.abilityCharges = 1;
        enemy.hp = fight.dummyHealth;
        player.hp = player.hpMax;
        fight.UseAbility();
        fight.RunSeconds(0.6f);
        // Notes which way this roll was forced and clears the flag in one step, so it can't leak
        // into the next roll, which is forced bad.
        const bool wasGood = std::exchange(die.forceGood, false);
        // A good roll wounds the enemy and spares the player, a bad one the reverse. Face index 2
        // gives 5.2, or 10.4 with luck, and costs 3.6 when bad.
        EXPECT_NEAR(fight.dummyHealth - enemy.hp, wasGood ? good[die.rolledDice] * (isLucky ? 2 : 1) : 0,
                    tolerance);
        EXPECT_NEAR(player.hpMax - player.hp, wasGood ? 0 : bad[die.rolledDice], tolerance);
    }
}

}  // namespace
