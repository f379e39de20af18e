/*
 * Checks the player's gun from aiming to reloading, with the revolver's six rounds of 6 damage as
 * the yardstick. Some tests let the gun fire by itself at a dummy while simulated time runs, which
 * exercises targeting, gates, ammunition and reloads. Others call ShotBullet directly and inspect
 * the bullets they catch, which leaves timing out of it. Both work through the global Weapon,
 * Player and Stats instances, so a new FiringRange has to come before anything that reads them.
 */
#include "core/GameManager.h"
#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "interface/SaveKeys.h"
#include "weapons/FiringRange.h"
#include "weapons/gun/BulletManager.h"
#include "weapons/gun/RechargerHelper.h"
#include "weapons/gun/WeaponSO.h"

namespace {

using testing::ElementsAre;

// The lists of patterned_gun differ in length on purpose: a position in the pattern has to be
// wrapped for each list by itself, so position 2 is the third count and damage but the first of
// the two bullets.
constexpr std::string_view guns = R"(
  true_gun: {extends: revolver, aimSpread: 0, speed: 9, lifeTime: 1}
  patterned_gun: {extends: true_gun, bulletsToShoot: [1, 2, 3], damages: [1, 2, 3], bullet: [bone_shot, splinter]}
  blade: {extends: true_gun, melee: true}
)";

// Counts volleys, not pulls of the trigger, and starts from zero in a new range: the test of free
// shots expects 3 in both of its rounds.
int ShotsFired() {
    return Preferences::GetInt(SaveKeys::totalShots);
}

// Takes effect without running a frame, and hands back the same Weapon whatever the name, so
// references taken earlier now hold the new gun as well.
Weapon& Equip(const FiringRange& range, std::string_view name) {
    Weapon::instance->weapon = &range.Find<WeaponSO>(name);
    return *Weapon::instance;
}

// Fires at once, whatever the clock or the aim. The caught bullet can still be read, but a later
// shot may reuse the same object, so check it before firing again. `at` throws if nothing was
// fired.
Bullet& FireOne() {
    Weapon::instance->ShotBullet(false);
    return *FiringRange::Catch().at(0);
}

TEST(Weapon, TheRevolverLandsSixShotsThenReloadsByItself) {
    FiringRange range;
    const Enemy& dummy = range.Dummy({3, 1});
    ASSERT_TRUE(range.RunUntil([] { return RechargerHelper::instance->recharging; }));
    const double emptied = Time::Now();
    EXPECT_EQ(ShotsFired(), 6);

    ASSERT_TRUE(range.RunUntil([] { return !RechargerHelper::instance->recharging; }));
    // The damage is checked only after the reload, which gives the last bullets time to land: 6
    // shots of 6 make 36.
    EXPECT_NEAR(Time::Now() - emptied, 0.6 / 0.9, 0.05);
    EXPECT_EQ(ShotsFired(), 6);
    EXPECT_EQ(Player::instance->energy, 6);
    EXPECT_EQ(Weapon::instance->currentBulletShot, 0);
    EXPECT_NEAR(FiringRange::dummyHealth - dummy.hp, 36, 0.1f);
    EXPECT_EQ(Stats::instance->landedShots, 6);
}

TEST(Weapon, AimsAtTheNearestEnemyThatItCanSeeAndFiresOnlyInRange) {
    FiringRange range;
    // Stands between the player and the dummy at 3, the nearest one, which leaves the one at -7 as
    // nearest in sight; the one at (-9, 2) is about 9.2 away.
    range.Spawn("range_wall", FiringRange::origin + Vec2{1.5f, 0});
    range.Dummy({3, 0});
    range.Dummy({-9, 2});
    Enemy& visible = range.Dummy({-7, 0});
    range.Dummy({0, 30}).untargettable = true;
    range.RunSeconds(1);
    EXPECT_EQ(Weapon::instance->nearestEnemy.Get(), &visible.Object());
    EXPECT_EQ(ShotsFired(), 0);

    // Until now the target at 7 was aimed at but out of range; the barrel brings it within reach.
    Preferences::SetInt(SaveKeys::extendedBarrel, 1);
    range.RunFrames();
    EXPECT_EQ(ShotsFired(), 1);
}

TEST(Weapon, HoldsItsFireAndItsAmmunitionBehindEachGate) {
    FiringRange range;
    Weapon::instance->canShoot = false;
    range.Dummy({3, 0});
    for (bool* gate : {&GameManager::instance->dialogueStarted, &Player::instance->dashing,
                       &Player::instance->invisible, &RechargerHelper::instance->recharging}) {
        // The gate shuts in the same statement that frees the gun, and no frame runs between one
        // gate's opening and the next one's shutting. A frame in between would let a shot out and
        // spoil the count.
        Weapon::instance->canShoot = *gate = true;
        range.RunFrames(5);
        *gate = false;
    }
    Time::SetScale(0);
    range.RunFrames(5);
    EXPECT_EQ(ShotsFired(), 0);
    EXPECT_EQ(Player::instance->energy, 6);

    Time::SetScale(1);
    EXPECT_TRUE(range.RunUntil([] { return ShotsFired() == 1; }));
}

TEST(Weapon, IsNeverUpsideDownWhicheverWayThePlayerFacesOrAims) {
    FiringRange range;
    Weapon& gun = *Weapon::instance;
    gun.canShoot = false;
    Enemy& dummy = range.Dummy({});
    for (const float facing : {1, -1}) {
        range.Tilt({facing, 0});
        range.RunFrames(2);
        range.Tilt({});
        // The empty side stands for no target: the dummy becomes untargettable and the barrel has
        // to follow the way the player faces.
        for (const Vec2 side : {Vec2{3, 1}, Vec2{-3, 1}, Vec2{}}) {
            dummy.untargettable = side == Vec2{};
            dummy.Object().SetPosition(gun.Position() + Vec2{side.x, 1.5f});
            range.RunFrames();
            const Pose& barrel = gun.weaponSprite->Object().WorldPose();
            const Vec2 along = (barrel.Apply({1, 0}) - barrel.position).Normalized();
            const Vec2 wanted = dummy.untargettable ? Vec2{facing, 0} : dummy.Position() - gun.Position();
            EXPECT_GT(Dot(along, wanted.Normalized()), 0.99f) << facing << " " << side.x;
            // Turning alone is not enough on the left. For a target at (-3, 1.5) a mere rotation
            // would carry the gun's up to about (-0.45, -0.89), below the barrel, so the sprite
            // has to be flipped as well.
            EXPECT_GT(barrel.Apply({0, 1}).y, barrel.position.y) << facing << " " << side.x;
        }
    }
}

TEST(Weapon, FansAVolleyByAccuracyAndMirrorsItBackwards) {
    FiringRange range({}, guns);
    Weapon& gun = Equip(range, "true_gun");
    gun.tripleShot = 1;
    gun.ShotBullet(false);
    EXPECT_THAT(range.CatchAngles(), AnglesNear({-21, 0, 21}));

    Stats::instance->accuracy = 1.5f;
    Preferences::SetInt(SaveKeys::steadyAim, 1);
    // Accuracy and steady aim narrow the fan from 21 to 14.25 degrees a side, for a melee gun too.
    Equip(range, "blade").ShotBullet(false);
    EXPECT_THAT(range.CatchAngles(), AnglesNear({-14.25f, 0, 14.25f}));

    // The blade is still in hand, as `gun` is the same Weapon; without the triple shot a single
    // bullet is left to check.
    gun.tripleShot = 0;
    gun.ShotBullet(true);
    EXPECT_LT(range.Catch().at(0)->velocity.Normalized().x, -0.99f);
}

TEST(Weapon, APatternWrapsIntoTheNextGunsShorterLists) {
    FiringRange range({}, guns);
    Weapon& gun = Equip(range, "patterned_gun");
    for (const size_t count : {1, 2}) {
        gun.ShotBullet(false);
        EXPECT_EQ(range.Catch().size(), count);
    }
    // Two shots into the pattern, the revolver must still find a valid entry. The name alone would
    // prove little, since patterned_gun's third shot is a bone_shot too; the damage of 6, not 3,
    // shows that the revolver's own lists are used.
    Equip(range, "revolver");
    const Bullet& bullet = FireOne();
    EXPECT_EQ(bullet.Object().name, "bone_shot");
    EXPECT_EQ(bullet.Damage(), 6);
}

TEST(Weapon, ItemsWeighTheDamageThatReachesTheDealer) {
    struct Case {
        const char* name;
        void (*give)(Stats& stats);
        float first;
        float second;
    };
    // `first` and `second` are the damages of two shots in a row, against a plain 6. They differ
    // where an item is used up by one shot: 9, then 6. The gem and scalpel rows sit on both sides
    // of a threshold, 50 against 51 and 9 against 10; 6.615 is 6 x 1.05 x 1.05.
    const Case cases[] = {
        {"implant", [](Stats& stats) { stats.powerImplant = 2; }, 9, 6},
        {"loaded round", [](Stats& stats) { stats.loadedRound = 1, Weapon::instance->Recharge(); }, 9, 6},
        {"50 gems", [](Stats& stats) { stats.coaugulatedOffense = 2, stats.gems = 50; }, 6, 6},
        {"51 gems", [](Stats& stats) { stats.coaugulatedOffense = 2, stats.gems = 51; }, 6.615f, 6.615f},
        {"900 gems", [](Stats& stats) { stats.coaugulatedOffense = 1, stats.gems = 900; }, 7.5f, 7.5f},
        {"9 scalpels", [](Stats& stats) { stats.precisionScalpel = 9; }, 6, 6},
        {"10 scalpels", [](Stats& stats) { stats.precisionScalpel = 10; }, 12, 12},
        {"heavy strike is added after kinetic bullets multiply",
         [](Stats& stats) { stats.heavyStrike = 1, stats.kineticBullet = 1; }, 9.014f, 9.014f},
    };
    for (const Case& item : cases) {
        // A new range for each item, or their effects would pile up in Stats.
        FiringRange range;
        item.give(*Stats::instance);
        EXPECT_NEAR(FireOne().damageDealer->BaseDamage(), item.first, 0.001f) << item.name;
        EXPECT_NEAR(FireOne().damageDealer->BaseDamage(), item.second, 0.001f) << item.name;
    }
}

TEST(Weapon, BoostsFillOneLifeOfABulletAndNotTheNext) {
    FiringRange range({}, guns);
    Weapon& gun = Equip(range, "true_gun");
    Stats::instance->bulletSpeed = 2;
    gun.isBoomerang = true;
    gun.sizeBoost = gun.piercing = gun.bouncies = gun.homingTime = gun.expandingBullet = 2;
    // A chance of 1 makes these certain, so the test does not hang on luck.
    gun.toxicChance = gun.splinterChance = gun.eatingBulletChance = 1;
    BulletManager::instance->GetBullet(0)->appliedProperties = {Bullet::Properties::AmmoRestore};
    const Bullet& boosted = FireOne();
    EXPECT_FLOAT_EQ(boosted.speed, 36);
    EXPECT_FLOAT_EQ(boosted.speedDecay, 19);
    EXPECT_FLOAT_EQ(boosted.lifetime, 3.3f);
    EXPECT_EQ(boosted.Object().LocalScale(), (Vec2{2, 2}));
    EXPECT_THAT(boosted.damageDealer->dotType, ElementsAre(DotDamage::DotType::Toxic));
    EXPECT_THAT(boosted.bulletProperties, ElementsAre(Bullet::Properties::AmmoRestore));

    // Assigning through the base clears the boosts alone; the rest of the gun, such as the weapon
    // it holds, stays.
    static_cast<WeaponBoosts&>(gun) = {};
    // Moves off position 0, whose bullet was given AmmoRestore above.
    gun.currentBulletShot = 99;
    const Bullet& plain = FireOne();
    // The pool must have handed out the same object, or the zeros below would say nothing about
    // leftovers. From here on `boosted` shows the plain shot.
    ASSERT_EQ(&plain, &boosted);
    EXPECT_EQ(plain.Object().LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(plain.piercingCount + plain.bouncies + plain.damageDealer->eatingCount, 0);
    EXPECT_EQ(plain.increaseSizeTimerMax, 0);
    EXPECT_FALSE(plain.canHome || plain.damageDealer->canShatter);
    EXPECT_TRUE(plain.damageDealer->dotType.empty() && plain.bulletProperties.empty());
}

TEST(Weapon, APullPaysOnceForAllItsVolleysUnlessItIsFree) {
    for (const int cost : {1, 0}) {
        FiringRange range;
        Weapon::instance->repeatShotBoost = 2;
        // 2 makes a free shot certain and 0 rules it out. Either way one pull fires 1 + 2 volleys,
        // but only a paid one takes a round and moves the pattern on.
        Weapon::instance->freeShotChance = cost == 0 ? 2 : 0;
        range.Dummy({3, 0});
        range.RunSeconds(0.2f);
        EXPECT_EQ(ShotsFired(), 3);
        EXPECT_EQ(Player::instance->energy, 6 - cost);
        EXPECT_EQ(Weapon::instance->currentBulletShot, cost);
    }
}

TEST(Reload, TheKeyTopsUpAndOnlyAnEmptyMagazineEarnsThePact) {
    FiringRange range;
    Stats& stats = *Stats::instance;
    // A sum, so that a rise in whichever of the four the pact picks will show.
    const auto boosts = [&] {
        return stats.damageMulti + stats.firerateMultiplier + stats.regenFlat + stats.lifeStealChance;
    };
    const float before = boosts();
    stats.pactPlunger = 1;
    range.Tap(Key::R);
    EXPECT_FALSE(RechargerHelper::instance->recharging);

    Player::instance->energy = 1;
    range.Tap(Key::R);
    range.RunSeconds(1);
    EXPECT_EQ(Player::instance->energy, 6);
    EXPECT_EQ(boosts(), before);

    // No key this time: an empty magazine reloads by itself, and only this reload earns the boost.
    Player::instance->energy = 0;
    range.RunSeconds(1);
    EXPECT_GT(boosts(), before);
}

TEST(Reload, AHiddenPlayerShowsNoBarAndReloadsOnReturning) {
    FiringRange range;
    Player& player = *Player::instance;
    const SceneObject& bar = *RechargerHelper::instance->rechargerObject;
    player.energy = 0;
    range.RunFrames(3);
    ASSERT_TRUE(bar.IsActive());

    player.graphic->SetActive(false);
    range.RunFrames();
    EXPECT_FALSE(bar.IsActive());
    // Far longer than a reload takes, yet the full magazine is asked for only after the player is
    // shown again.
    range.RunSeconds(2);
    player.graphic->SetActive(true);
    range.RunSeconds(1);
    EXPECT_EQ(player.energy, 6);
}

TEST(Reload, ShakesShellsLooseAndQuickRoundsDoNotStack) {
    FiringRange range;
    Stats& stats = *Stats::instance;
    stats.shellshaker = 3;
    stats.quickRounds = 1;
    for (int reload = 0; reload < 2; ++reload) {
        Player::instance->energy = 0;
        range.RunFrames(3);
        EXPECT_EQ(range.Catch().size(), 3);
        range.RunSeconds(1);
        // A second helping on top of the first would read more than 1.3 in the second round.
        EXPECT_FLOAT_EQ(stats.firerateMultiplier, 1.3f);
    }
    range.RunSeconds(2);
    EXPECT_FLOAT_EQ(stats.firerateMultiplier, 1);
}

}  // namespace
