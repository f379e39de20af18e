/*
 * Checks the physics queries against answers found by other means: outlines worked out by hand, a
 * brute-force walk over tile cells, and a direct test of each collider in turn. The tests spawn
 * shapes from shared templates, or build their own objects, in a fresh TestWorld and then ask the
 * static Physics functions, so the world has to exist first. The later tests move, switch off or
 * nest objects between queries, so that a collider remembered at an old place gives a wrong
 * answer.
 */
#include "engine/base/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMap.h"
#include "support/TestWorld.h"

namespace {

// In `mirrored`, scale and offset work together: an offset of 1 times -2 puts the centre at x =
// -2, and the radius grows to 2, so the left edge lies at -4. In `tiles` the last row is the
// lowest, filling y from 0 to 1.
constexpr std::string_view shapes = R"(
templates:
  circle: {layer: Enemy, CircleCollider: {radius: 1, isTrigger: true}}
  mirrored: {extends: circle, scale: [-2, 2], CircleCollider: {offset: [1, 0]}}
  box: {layer: Ground, BoxCollider: {size: [4, 2]}}
  diamond: {extends: box, children: {turned: {layer: Ground, rotation: 45, BoxCollider: {size: [4, 4]}}}}
  capsule: {CapsuleCollider: {size: [4, 2]}}
  edge: {EdgeCollider: {points: [[-1, -2], [-1, 2], [3, 2]]}}
  tiles:
    layer: Ground
    TileCollider: {}
    TileMap:
      cellSize: 1
      legend: {x: beach}
      rows: |
        xxxxxxx.x
        x.....xx.
        x.xx..x.x
        x.x.x.xxx
        xx..x.xxx
        xxxxxxxxx
)";

TEST(QueryTest, RaysMeetEachShapeWhereItsOutlineIs) {
    struct Case {
        const char* shape;
        Vec2 origin, direction, point, normal;
    };
    // The first direction is three units long, which shows that reach is measured in world units
    // and not in multiples of the direction. The capsule's right cap is centred on x = 1 with
    // radius 1, so at x = 1.6 its height is 0.8. The last ray runs exactly along the seam between
    // the two lowest rows of tiles.
    const Case cases[] = {
        {"circle", {-5, 0.6f}, {3, 0}, {-0.8f, 0.6f}, {-0.8f, 0.6f}},
        {"mirrored", {-9, 0}, {1, 0}, {-4, 0}, {-1, 0}},
        {"box", {1, 5}, {0, -1}, {1, 1}, {0, 1}},
        {"diamond", {5, 5}, {-1, -1}, {1.414f, 1.414f}, {0.707f, 0.707f}},
        {"capsule", {0.5f, -5}, {0, 1}, {0.5f, -1}, {0, -1}},
        {"capsule", {1.6f, 5}, {0, -1}, {1.6f, 0.8f}, {0.6f, 0.8f}},
        {"edge", {-5, 0}, {1, 0}, {-1, 0}, {-1, 0}},
        {"edge", {2, 0}, {0, 1}, {2, 2}, {0, -1}},
        {"tiles", {5.5f, 4}, {0, -1}, {5.5f, 1}, {0, 1}},
        {"tiles", {-3, 1}, {1, 0}, {0, 1}, {-1, 0}},
    };
    for (const auto& [shape, origin, direction, point, normal] : cases) {
        SCOPED_TRACE(shape);
        TestWorld world(shapes);
        world.Spawn(shape);
        const float distance = Distance(origin, point);
        const auto hit = Physics::Raycast(origin, direction, INFINITY, LayerMask::All());
        ASSERT_TRUE(hit);
        EXPECT_LT(Distance(hit->point, point), 0.001f);
        EXPECT_LT(Distance(hit->normal, normal), 0.001f);
        // Stepping off the outline along the normal and asking for the closest point must lead
        // back to the same place, which ties the ray's answer to the collider's own.
        EXPECT_LT(Distance(hit->collider->ClosestPoint(point + normal * 0.1f), point), 0.002f);
        // A ray that stops 0.01 short must miss, and a circle centred 0.2 outside must touch with
        // radius 0.21 but not with 0.19. Together they pin the outline from both sides.
        EXPECT_FALSE(Physics::Raycast(origin, direction, distance - 0.01f, LayerMask::All()));
        EXPECT_TRUE(Physics::OverlapCircle(point + normal * 0.2f, 0.21f));
        EXPECT_FALSE(Physics::OverlapCircle(point + normal * 0.2f, 0.19f));
    }
}

TEST(QueryTest, RayFromInsideHitsAtOnceUnlessItEscapesThatLayer) {
    TestWorld world(shapes);
    const SceneObject& first = world.Spawn("circle");
    const SceneObject& second = world.Spawn("circle", {3, 0});
    const Layer enemy("Enemy");
    EXPECT_EQ(&Physics::Raycast({}, {1, 0}, 9, enemy).value().collider->Object(), &first);
    // The fifth argument names the layer to escape: the circle around the start is passed over,
    // and the ray goes on to the one centred on x = 3, though both are on that layer.
    EXPECT_EQ(&Physics::Raycast({}, {1, 0}, 9, enemy, enemy).value().collider->Object(), &second);
    EXPECT_FALSE(Physics::Raycast({}, {1, 0}, 9, Layer("Ground")));
}

TEST(QueryTest, TilesAreSolidInsideAndHaveNoSeamsInTheirOutline) {
    TestWorld world(shapes);
    const SceneObject& tiles = world.Spawn("tiles");
    const TileMap& map = *tiles.Get<TileMap>();
    // Rounding down, not towards zero, puts x = -0.5 in cell -1, outside the map, instead of in
    // cell 0.
    const auto isSolid = [&](Vec2 p) { return map.IsSolid(std::floor(p.x), std::floor(p.y)); };
    for (int i = 0; i < 1000; ++i) {
        const Vec2 point{Random::Range(-1.0f, 10.0f), Random::Range(-1.0f, 7.0f)};
        // The bool compares as 0 or 1, so a point in solid ground must find the collider exactly
        // once, however many tiles meet nearby.
        ASSERT_EQ(Physics::OverlapPointAll(point).size(), isSolid(point));

        // The distance to the nearest cell of the other kind is the distance to the true outline.
        // The loops visit cell centres and reach past the 9 by 6 map, so that solid cells on its
        // rim have empty neighbours to be measured against. A seam left between two solid tiles
        // would make the collider's answer too short.
        float toOtherKind = INFINITY;
        for (float y = -1.5f; y < 8; ++y) {
            for (float x = -1.5f; x < 11; ++x) {
                if (isSolid({x, y}) == isSolid(point)) continue;
                toOtherKind =
                    std::min(toOtherKind, Distance(point, Rect::Around({x, y}, {1, 1}).ClosestPoint(point)));
            }
        }
        ASSERT_NEAR(Distance(point, tiles.Get<Collider>()->ClosestPoint(point)), toOtherKind, 0.001f);
    }
}

TEST(QueryTest, OverlapsFindACrowdWhereItIsNowOldestFirst) {
    TestWorld world(shapes);
    std::vector<Collider*> crowd;
    crowd.reserve(200);
    for (int i = 0; i < 200; ++i) crowd.push_back(world.Spawn(i % 9 ? "circle" : "edge").Get<Collider>());
    for (int round = 0; round < 600; ++round) {
        SceneObject& changed = Random::Pick(crowd)->Object();
        changed.SetPosition(Random::InsideUnitCircle() * 20);
        // Every fifth round switches the picked object off, and it stays off until it is picked
        // again in another kind of round. It is moved first, so some objects change place while
        // they are off.
        changed.SetActive(round % 5 != 0);

        // Odd rounds look around the object just changed, where a stale place or state is sure to
        // matter; even rounds look anywhere.
        const Vec2 centre = round % 2 ? changed.Position() : Random::InsideUnitCircle() * 25;
        std::vector<Collider*> expected;
        // Filtering the crowd keeps the order of spawning, so the comparison below also demands
        // that a collider switched off and on again keeps its old rank.
        std::ranges::copy_if(crowd, std::back_inserter(expected), [&](const Collider* collider) {
            return collider->IsRunning() && collider->OverlapsCircle(centre, 3);
        });
        const ColliderList found = Physics::OverlapCircleAll(centre, 3);
        ASSERT_EQ(std::vector(found.begin(), found.end()), expected);
    }
}

}  // namespace

namespace {

// Poses below a moved object are worked out only when read, so each root moves twice between reads: one
// with a collider two levels down, one with nothing below that takes note of moves.
TEST(QueryTest, WhatLiesDeepInATreeFollowsItsRootThroughEveryMove) {
    TestWorld world(R"(
scenes:
  test:
    root:
      children: {middle: {position: [1, 0], children: {tip: {position: [1, 0], CircleCollider: {radius: 0.5}}}}}
    plain:
      children: {arm: {position: [0, 1]}}
)");
    SceneObject& middle = world.Object("middle");
    SceneObject& arm = world.Object("arm");
    EXPECT_TRUE(Physics::OverlapPoint({2, 0}));
    for (const Vec2 place : {Vec2{10, 0}, Vec2{20, 5}, Vec2{-3, 4}}) {
        SCOPED_TRACE(place.x);
        for (SceneObject* root : {&world.Object("root"), &world.Object("plain")}) {
            root->SetPosition(place - Vec2{7, 0});
            root->SetPosition(place);
        }
        EXPECT_TRUE(Physics::OverlapPoint(place + Vec2{2, 0}));
        // This is where the tip was after the first of the two moves: for place {10, 0} the root
        // stops at {3, 0}, which puts the tip at {5, 0}, before it ends at {12, 0}.
        EXPECT_FALSE(Physics::OverlapPoint(place + Vec2{-5, 0}));
        EXPECT_LT(Distance(middle.Position(), place + Vec2{1, 0}), 0.001f);
        EXPECT_LT(Distance(arm.Position(), place + Vec2{0, 1}), 0.001f);
    }
}

// An object keeps the places of its components that take note of moves, and the last place it can keep
// stands for all beyond it.
TEST(QueryTest, ColliderBehindManyComponentsFollowsEveryMove) {
    TestWorld world;
    SceneObject& crowded = CreateObject("crowded");
    // The collider comes after these seventy, so it has to be told of moves from a place far down
    // the list.
    for (int i = 0; i < 70; ++i) crowded.Add<SpriteRenderer>();
    crowded.Add<CircleCollider>();
    world.RunFrames();
    for (const Vec2 place : {Vec2{10, 0}, Vec2{-4, 6}}) {
        crowded.SetPosition(place);
        EXPECT_TRUE(Physics::OverlapPoint(place));
        EXPECT_FALSE(Physics::OverlapPoint({}));
    }
}

}  // namespace
