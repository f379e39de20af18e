/*
 * Plays enemy patterns, particle hits, a curved flight and a lantern on a FiringRange and compares
 * the outcome with worked numbers. The tests share one table of YAML templates: a test spawns from
 * it by name, sets what the YAML leaves open, lets simulated time pass and reads bullets, health
 * or positions. Fields are set before the clock runs, since spawners act as soon as frames pass.
 */
#include "enemies/ProceduralCorpse.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "weapons/FiringRange.h"
#include "weapons/projectiles/BulletSpawner.h"
#include "weapons/projectiles/CurvedMover.h"

namespace {

constexpr std::string_view patterns = R"(
  orb: {extends: enemy_bullet}
  spiral:
    BulletSpawner: {bulletTemplates: [orb], isEnemy: true, damage: 5, speed: 1, bulletsToShoot: 2, addAngle: 25,
                    startingAngle: -10, repeatShot: 2, repeatTimer: 0.2, destroyAfterEndedSpawns: true}
  aimed:
    BulletSpawner: {bulletTemplates: [orb], isEnemy: true, lookAtPlayer: true, speed: 1}
  sleet:
    DamageDealer: {isEnemy: true, damage: 5}
    ParticleSystem: {sprites: [shot_orb_0], bursts: [{count: 1}], lifetime: 5, speed: 4, shape: {angle: -90, arc: 0}}
    ParticleColliderSimulator: {particleSystem: self, dmg: self, collisionLayer: [Ground, Player, PlayerShot]}
  unseen_sleet: {extends: sleet, ParticleSystem: {colors: [clear]}}
  young_sleet: {extends: sleet, ParticleColliderSimulator: {timerBeforeCollider: 3}}
  maw: {extends: player_bullet, DamageDealer: {eatingCount: 1}, Bullet: {useRbSpeed: false, lifetime: 9}}
  mover: {CurvedMover: {speed: 2, onComplete: SetActive(false)}}
  lantern: {LanternBulletSpawner: {reference: maw}}
)";

constexpr Vec2 overhead = FiringRange::origin + Vec2{0, 3};

// The turn of 30 given at hand-out plus startingAngle -10 puts the first bullet at 20 degrees, and
// addAngle sets the rest 25 apart. repeatShot 2 adds two volleys to the first, so 3 x 2 bullets
// end at 145, all within 0.5 s. The second life must start at 20 again, not where the first
// stopped.
TEST(BulletSpawner, WindsItsSpiralOnceInEachLifeWithWhatItWasGivenAfterHandOut) {
    FiringRange range(patterns);
    for (int life = 0; life < 2; ++life) {
        SceneObject& spawner = SpawnPooled(range.Find<Template>("spiral"), overhead, 30);
        spawner.Get<BulletSpawner>()->damage = 7;
        range.RunSeconds(0.5f);
        EXPECT_FALSE(spawner.IsActive());
        // Read before CatchAngles, which takes the bullets away: the next life expects six again,
        // not twelve.
        EXPECT_EQ(FindFirst<Bullet>()->damageDealer->BaseDamage(), 7);
        EXPECT_THAT(range.CatchAngles(), AnglesNear({20, 45, 70, 95, 120, 145}));
    }
}

TEST(BulletSpawner, AimsAtThePlayerUnlessItIsCharmedOrSeeksEnemies) {
    FiringRange range(patterns);
    // The player's own gun would otherwise add its bullets to the catch.
    Weapon::instance->canShoot = false;
    // Level with the spawner, so aiming here gives 0 degrees, while the player below gives -90.
    Enemy& dummy = range.Dummy({4, 3});
    const auto fire = [&](auto fill) {
        fill(*range.Spawn("aimed", overhead).Get<BulletSpawner>());
        range.RunFrames(3);
        return range.CatchAngles();
    };
    EXPECT_THAT(fire([](BulletSpawner&) {}), AnglesNear({-90}));
    EXPECT_THAT(fire([&](BulletSpawner& spawner) { spawner.infatuetedTarget = &dummy.Object(); }),
                AnglesNear({0}));
    EXPECT_THAT(fire([](BulletSpawner& spawner) { spawner.findeNearestEnemy = true; }), AnglesNear({0}));
}

TEST(ParticleHits, AParticleHurtsOnlyWhenVisibleOldEnoughAndUneaten) {
    struct Case {
        const char* name;
        bool isEaten;
        bool hurts;
        size_t left;
    };
    // A particle falls 3 units at speed 4, so 1.5 s is ample for a hit, and a lifetime of 5 s
    // keeps a miss alive to be counted. The young one's collider waits 3 s. `left` tells an eaten
    // particle from one that merely missed.
    const Case cases[] = {{"sleet", false, true, 0},
                          {"unseen_sleet", false, false, 1},
                          {"young_sleet", false, false, 1},
                          {"sleet", true, false, 0}};
    for (const Case& shot : cases) {
        FiringRange range(patterns);
        if (shot.isEaten) range.Shoot("maw", {0, 2});
        SceneObject& system = range.Spawn(shot.name, overhead);
        range.RunSeconds(1.5f);
        EXPECT_EQ(Player::instance->hp < Player::instance->hpMax, shot.hurts) << shot.name;
        EXPECT_EQ(system.Get<ParticleSystem>()->Particles().size(), shot.left) << shot.name;
    }
}

TEST(CurvedMover, BulgesAndLandsOnATargetThatMovesButEndsWithoutOne) {
    FiringRange range(patterns);
    SceneObject& target = CreateObject("marker");
    target.SetPosition(overhead + Vec2{4, 0});
    SceneObject& mover = range.Spawn("mover", overhead);
    mover.Get<CurvedMover>()->target = &target;
    // Held by Ref because it is gone by the time of the check; the mover with a target is only
    // switched off.
    const Ref<SceneObject> aimless = &range.Spawn("mover", overhead);
    range.RunSeconds(0.25f);
    EXPECT_NEAR(std::abs(mover.Position().y - overhead.y), 1, 0.05f);
    EXPECT_FALSE(aimless);

    // Moved in mid-flight, so landing here shows that the end point is not fixed at the start.
    target.SetPosition(overhead + Vec2{6, 1});
    ASSERT_TRUE(range.RunUntil([&] { return !mover.IsActive(); }));
    EXPECT_LT(Distance(mover.Position(), target.Position()), 0.001f);
}

TEST(Lantern, TurnsEveryCorpseIntoItsTemplate) {
    FiringRange range(patterns);
    for (const float x : {3, 5})
        ProceduralCorpse::Leave(range.Find<Sprite>("bone_chip"), overhead + Vec2{x, 0}, {1, 1}, {});
    const Ref<SceneObject> lantern = &range.Spawn("lantern");
    range.RunFrames();
    EXPECT_EQ(range.Catch().size(), 2);
    EXPECT_EQ(FindFirst<ProceduralCorpse>(), nullptr);
    EXPECT_FALSE(lantern);
}

}  // namespace
