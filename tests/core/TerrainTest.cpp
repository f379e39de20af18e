/*
 * Tests the parts of the terrain that react to play: decals, the ground probe, water, crates,
 * blinking litter and markers, and helpers for particle systems. The first half sets up bare
 * worlds in YAML where every position can be worked out by hand. The second half uses a full game
 * with a player in a quiet arena and a set of small test templates. Objects that may vanish are
 * held through Ref, which turns false once its object is gone, so it is checked before anything of
 * the object is read.
 */
#include "core/terrain/BrickableBlock.h"
#include "core/terrain/GroundDecals.h"
#include "core/terrain/ParticleLinks.h"
#include "core/terrain/Warnings.h"
#include "core/terrain/Water.h"
#include "enemies/Enemy.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/TileCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "items/pickups/GemHandler.h"
#include "support/TestGame.h"
#include "weapons/projectiles/Bullet.h"

namespace {

TEST(Terrain, DecalsLandOnlyOnGroundAndComeFromABoundedSet) {
    TestWorld world(R"(
scenes:
  test:
    floor: {position: [0, -5], layer: Ground, BoxCollider: {size: [4, 1]}}
    over_floor: {position: [0, 0], GroundDepositor2D: {particlePrefab: shell, groundLayer: [Ground], rangeX: 0, maxPoolSize: 2}}
    over_gap: {position: [9, 0], GroundDepositor2D: {particlePrefab: shell, groundLayer: [Ground], rangeX: 0}}
templates:
  shell:
    ParticleSystem: {sprites: [particle_disc], bursts: [{count: 1}], lifetime: 1000}
)");
    // The floor reaches from x = -2 to 2, so the depositor at 0 stands over it and the one at 9
    // over nothing. The floor's centre is at -5 and its height is 1, so its top, where the decals
    // must lie, is at -4.5.
    auto& depositor = world.Get<GroundDepositor2D>("over_floor");
    auto& missing = world.Get<GroundDepositor2D>("over_gap");
    missing.StartDeposit(3);
    depositor.StartDeposit(2);
    world.RunFrames();
    EXPECT_EQ(world.Object("over_gap").Children().size(), 0u);

    const auto decals = world.Object("over_floor").Children();
    ASSERT_EQ(decals.size(), 2u);
    for (const SceneObject* decal : decals) EXPECT_EQ(decal->Position(), (Vec2{0, -4.5f}));

    // Both are out, so the next deposit takes the first again.
    world.Object("floor").SetPosition({0, -7});
    depositor.StartDeposit(1);
    world.RunFrames();
    EXPECT_EQ(world.Object("over_floor").Children().size(), 2u);
    // The floor's top is now at -7 + 0.5 = -6.5. Only the first decal has moved; the second stays
    // where the old floor was.
    EXPECT_EQ(decals[0]->Position(), (Vec2{0, -6.5f}));
    EXPECT_EQ(decals[1]->Position(), (Vec2{0, -4.5f}));

    depositor.clear = true;
    world.RunFrames();
    for (const SceneObject* decal : decals) {
        EXPECT_FALSE(decal->IsActive());
        EXPECT_FALSE(decal->Get<ParticleSystem>()->IsAlive());
    }

    // Neither a crate that may break nor ground on its way out, as an old map is while the next is laid,
    // takes one.
    SceneObject& crate = world.Spawn("beach_crate", {0, -2});
    depositor.StartDeposit(1);
    // The crate has to be gone before the next deposit, which is meant to reach the floor below
    // it.
    Destroy(crate);
    world.RunFrames();
    Destroy(world.Object("floor"));
    // No frame runs after the floor is destroyed, so it may still be present while on its way out,
    // and it must be passed over all the same.
    depositor.StartDeposit(1);
    for (const SceneObject* decal : decals) EXPECT_FALSE(decal->IsActive());
}

TEST(Terrain, TheGroundProbeCallsAndSticksOnlyWithinReach) {
    TestWorld world(R"yaml(
scenes:
  test:
    floor: {position: [0, -1], layer: Ground, BoxCollider: {size: [4, 1]}}
    lamp: {active: false}
    probe:
      position: [0, 0]
      GroundCheckerHandler: {raycastRange: 1, groundLayer: [Ground], attachToGround: true, callBack: "lamp:SetActive(true)"}
)yaml");
    world.RunFrames();
    EXPECT_TRUE(world.Object("lamp").IsActive());
    // The floor's top is at -1 + 0.5 = -0.5, within the probe's range of 1, so the probe is moved
    // down onto it.
    EXPECT_EQ(world.Object("probe").Position(), (Vec2{0, -0.5f}));

    world.Object("lamp").SetActive(false);
    // At x = 3 the probe is past the floor's edge at 2, so it must neither make the call nor move.
    world.Object("probe").SetPosition({3, 0});
    world.RunFrames();
    EXPECT_FALSE(world.Object("lamp").IsActive());
    EXPECT_EQ(world.Object("probe").Position(), (Vec2{3, 0}));
}

constexpr std::string_view wavesYaml = R"(
scenes:
  test:
    sea:
      MultipleOceanWaves: {lineRenderers: [line], edgeCollider: self, pointsPerLine: 5, lineLength: 8, amplitude: 1, updateInterval: 0.2}
      EdgeCollider: {isTrigger: true}
      children:
        line: {LineRenderer: {worldSpace: false}}
)";

TEST(Terrain, TheWaterLineAndItsColliderMoveTogether) {
    TestWorld world(wavesYaml);
    world.RunFrames();
    const auto& line = world.Get<LineRenderer>("line");
    const auto& edge = world.Get<EdgeCollider>("sea");
    ASSERT_EQ(line.points.size(), 5u);
    // Five points make four gaps over a length of 8, so they stand 2 apart, from x = 0 to 8.
    EXPECT_EQ(line.points[1], (Vec2{2, 0}));
    EXPECT_EQ(line.points[4], (Vec2{8, 0}));

    // Half a second holds at least two updates at an interval of 0.2 s, enough for the line to
    // leave its flat start.
    world.RunSeconds(0.5f);
    const std::vector<Vec2> drawn(edge.Points().begin(), edge.Points().end());
    EXPECT_EQ(line.points, drawn);
    EXPECT_NE(line.points[2], (Vec2{4, 0}));
    for (const Vec2 point : line.points) EXPECT_LE(std::abs(point.y), 1);

    world.Get<MultipleOceanWaves>("sea").disableCollider = true;
    world.RunFrames();
    EXPECT_FALSE(edge.IsEnabled());
}

TEST(Terrain, AStillSeaIsNotRewritten) {
    TestWorld world(wavesYaml);
    auto& waves = world.Get<MultipleOceanWaves>("sea");
    waves.amplitude = 0;
    waves.horizontalOscillation = 0.004f;  // under the threshold of 0.01
    world.RunFrames();
    auto& line = world.Get<LineRenderer>("line");
    // A single made-up point serves as a marker: any rewrite would put the five wave points in its
    // place. One second covers about five update intervals.
    line.points = {{-1, -1}};
    world.RunSeconds(1);
    EXPECT_EQ(line.points, (std::vector<Vec2>{{-1, -1}}));
}

TEST(Terrain, WaterLiftsABodyUnlessItRisesFasterThanTheMostForce) {
    struct Case {
        float rising;
        bool lifted;
    };
    // The force limit is 10, so a body at rest or sinking at 3 is pushed up, while one already
    // rising at 12 must gain nothing. Gravity is off for the cork, which leaves the water as the
    // cause of any gain.
    for (const Case c : {Case{0, true}, Case{-3, true}, Case{12, false}}) {
        SCOPED_TRACE(c.rising);
        TestWorld world(R"(
scenes:
  test:
    water: {BoxCollider: {size: [10, 10], isTrigger: true}, Buoyancy: {maxBuoyancyForce: 10}}
    cork: {Body: {gravityScale: 0}, CircleCollider: {radius: 0.2}}
)");
        auto& cork = world.Get<Body>("cork");
        cork.velocity = {0, c.rising};
        world.RunFrames(10);
        EXPECT_EQ(cork.velocity.y > c.rising + 0.001f, c.lifted) << cork.velocity.y;
    }
}

class TerrainInGame : public testing::Test {
protected:
    void SetUp() override { game.EnterQuietArena(); }

    // The shot has speed 0 and so stays on the crate it is placed in. The marker spawns the
    // litter, which lets a test recognise the result by the litter's BlinkingDespawn.
    TestGame game{{.yaml = R"(
templates:
  test_crate:
    layer: Ground
    BoxCollider: {size: [0.5, 0.5]}
    SpriteRenderer: {}
    BrickableBlock: {spr: self, randomSprite: [beach_crate_0, beach_crate_1]}
  test_shot:
    extends: player_bullet
    Bullet: {speed: 0}
  test_litter:
    SpriteRenderer: {sprite: litter_shell}
    children:
      part: {SpriteRenderer: {sprite: litter_pebble}}
    BlinkingDespawn: {}
  test_emitter:
    ParticleSystem: {sprites: [particle_disc], loop: true, rate: 20}
  test_marker:
    SpriteRenderer: {sprite: drifter_warning}
    AlertHelper: {objectToSpawn: test_litter, maxTime: 1}
)"}};
};

TEST_F(TerrainInGame, ACrateBreaksUnderARisingHeadOrAShot) {
    Player& player = *Player::instance;
    // Placed just above the player, who is then sent upwards at 8. Besides breaking the crate, the
    // blow must slow the player to below 3 within two frames.
    const Ref<SceneObject> overhead(&game.Spawn("test_crate", player.Position() + Vec2{0, 0.95f}));
    player.rb->velocity = {0, 8};
    game.RunFrames(2);
    EXPECT_TRUE(!overhead || overhead->IsDoomed());
    EXPECT_LT(player.rb->velocity.y, 3);

    // A shot breaks it, and ends there unless it pierces.
    for (const int piercing : {0, 2}) {
        SCOPED_TRACE(piercing);
        SceneObject& aside = game.Spawn("test_crate", player.Position() + Vec2{4, 0});
        SceneObject& shot = game.Spawn("test_shot", aside.Position());
        shot.Get<Bullet>()->piercingCount = piercing;
        const Ref<SceneObject> crate(&aside);
        const Ref<SceneObject> flying(&shot);
        game.RunFrames(2);
        EXPECT_FALSE(crate);
        // A shot that has ended may be destroyed or only switched off, and both count as ended.
        // With a piercing count of 2 it has to be still flying.
        EXPECT_EQ(flying && flying->IsActive(), piercing > 0);
        // The piercing shot outlives its round, so it is removed here instead of being left among
        // the crates.
        if (flying) Destroy(*flying);
    }
}

TEST_F(TerrainInGame, LitterLiesStillThenBlinksFasterAndGoes) {
    SceneObject& litter = game.Spawn("test_litter", Player::instance->Position() + Vec2{3, 0});
    Ref<SceneObject> kept(&litter);
    const double start = Time::Now();
    const auto& top = *litter.Get<SpriteRenderer>();
    std::vector<double> toggles;
    bool shown = true;
    // Allows six seconds at 60 frames each for a life of about five, so the loop also ends if the
    // litter fails to go.
    for (int frame = 0; frame < 60 * 6 && kept; ++frame) {
        game.RunFrames();
        // The sprite belongs to the litter, so kept is tested again after the frame, before the
        // reference is used.
        if (kept && top.IsEnabled() != shown) {
            shown = top.IsEnabled();
            toggles.push_back(Time::Now());
        }
    }
    EXPECT_FALSE(kept);
    ASSERT_GT(toggles.size(), 8u);
    EXPECT_NEAR(toggles.front() - start, 2, 0.05);
    EXPECT_NEAR(Time::Now() - start, 5, 0.05);
    EXPECT_NEAR(toggles[1] - toggles[0], 0.34, 0.05);
    // The gap between the last two toggles must be near 0.1 s against 0.34 s for the first two,
    // which is how the blinking is seen to speed up.
    EXPECT_NEAR(toggles.back() - toggles[toggles.size() - 2], 0.1, 0.05);
}

TEST_F(TerrainInGame, AnEnemyThatRunsOutOfTimeDiesWithoutGems) {
    Enemy& enemy = game.SpawnEnemy("weeper", Player::instance->Position() + Vec2{4, 2});
    auto& despawn = enemy.Object().Add<BlinkingDespawn>();
    despawn.duration = 0.5f;
    despawn.noBlinkRange = 0.2f;
    // With the enemy linked, running out of time has to end in the enemy's death, but one that
    // leaves no gems behind.
    despawn.enemy = &enemy;
    game.RunSeconds(3);
    EXPECT_FALSE(enemy.Object().IsActive());
    EXPECT_EQ(FindFirst<GemHandler>(), nullptr);
}

TEST_F(TerrainInGame, AMarkerBlinksFasterAndMakesWay) {
    SceneObject& marker = game.Spawn("test_marker", Player::instance->Position() + Vec2{2, 2});
    const Ref<SceneObject> kept(&marker);
    const auto& sprite = *marker.Get<SpriteRenderer>();
    int changes = 0;
    Color last = sprite.color;
    // These 55 frames stay inside the marker's maxTime of one second; the ten further frames below
    // carry it past that.
    for (int frame = 0; frame < 55; ++frame) {
        game.RunFrames();
        changes += sprite.color.g != last.g;
        last = sprite.color;
        // Green must be fully on or fully off, so the marker switches between two colours without
        // fading.
        EXPECT_TRUE(sprite.color.g == 0 || sprite.color.g == 1);
    }
    EXPECT_GT(changes, 1);
    game.RunFrames(10);
    // Destroyed, switched off and waiting to be destroyed all count as having made way.
    EXPECT_FALSE(kept && kept->IsActive() && !kept->IsDoomed());
    EXPECT_NE(FindFirst<BlinkingDespawn>(), nullptr);
}

TEST_F(TerrainInGame, ParticleTriggersFollowThePlayerEnemiesAndGroundOnce) {
    Enemy& enemy = game.SpawnEnemy("weeper", Player::instance->Position() + Vec2{4, 2});
    SceneObject& sprayer = game.Spawn("test_emitter");
    auto& spray = *sprayer.Get<ParticleSystem>();
    auto& updater = sprayer.Add<DynamicParticleTriggerUpdater>();
    updater.particleSystem = &spray;
    game.RunFrames();
    updater.UpdateTriggerColliders();
    // Repeated on purpose: updating an unchanged scene must not list a collider a second time.
    updater.UpdateTriggerColliders();
    const auto count = [&](Collider* wanted) {
        return std::ranges::count(spray.triggers, Ref<Collider>(wanted));
    };
    EXPECT_EQ(count(Player::instance->Get<Collider>()), 1);
    EXPECT_EQ(count(enemy.Get<Collider>()), 1);
    EXPECT_EQ(count(FindFirst<TileCollider>()), 1);
    for (const Ref<Collider>& listed : spray.triggers) EXPECT_EQ(count(listed.Get()), 1);
}

TEST_F(TerrainInGame, ACopiedPatternRepeatsItsSourceAndGoesWithIt) {
    SceneObject& source = game.Spawn("test_emitter");
    auto& original = *source.Get<ParticleSystem>();
    SceneObject& copy = game.Spawn("test_emitter");
    auto& echo = *copy.Get<ParticleSystem>();
    // Switched off while the link is added, so both particle systems are set before the copy
    // becomes active and the link takes effect.
    copy.SetActive(false);
    auto& link = copy.Add<SeedInheritance>();
    link.sourceParticleSystem = &original;
    link.targetParticleSystem = &echo;
    copy.SetActive(true);
    // Checked without running a frame, so the seed must be taken over and the emission started as
    // soon as the copy is switched on.
    EXPECT_EQ(echo.seed, original.CurrentSeed());
    EXPECT_TRUE(echo.IsEmitting());

    Ref<SceneObject> kept(&copy);
    // Only the source is destroyed; the copy has to follow by itself within two frames.
    Destroy(source);
    game.RunFrames(2);
    EXPECT_FALSE(kept);
}

}  // namespace
