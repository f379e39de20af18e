/*
 * Small scenes written as text are run for a while, and the resulting positions, rotations and
 * active flags are compared with values worked out by hand.
 */
#include "core/behaviours/Placement.h"
#include "core/behaviours/PlatformActivator.h"
#include "engine/physics/Body.h"
#include "support/TestWorld.h"

namespace {

TEST(Behaviours, FaceFollowAndPush) {
    TestWorld world(R"(
scenes:
  test:
    mark: {position: [10, 0]}
    turret: {position: [10, -5], LookAtTarget: {target: mark, isEnemy: false}}
    mirrored: {position: [12, 0], LookAtTarget: {target: mark, isEnemy: false, mustFlip: true}}
    aimless: {rotation: 30, LookAtTarget: {mustRotate: true, copyPlayerFlipped: true}}
    follower: {MoveToPosition: {target: mark, smooth: true, speed: 500}}
    glider: {RigidbodyVelocitySetter: {customSpeed: [3, 0], useTransform: true}}
    pushed:
      Body: {mass: 2, gravityScale: 0}
      RandomForce: {rb: self, direction: [1, 0], power: 240}
    holder:
      position: [1, 1]
      children:
        freed: {position: [2, 0], RemoveParent: {target: self}}
)");
    // The turret stands straight below the mark, hence 90 degrees, and the mirrored object is to
    // its right, hence a scale of -1. The push shows as a single step of 1/60 s: 240 / 2 / 60 = 2.
    // The freed child keeps its world position, [1, 1] + [2, 0] = [3, 1].
    world.RunSeconds(1);
    EXPECT_NEAR(world.Object("turret").Rotation(), 90, 0.01f);
    EXPECT_EQ(world.Object("mirrored").LocalScale().x, -1);
    EXPECT_EQ(world.Object("aimless").Rotation(), 30);
    EXPECT_EQ(world.Object("follower").Position(), (Vec2{10, 0}));
    EXPECT_NEAR(world.Object("glider").Position().x, 3, 0.01f);
    EXPECT_NEAR(world.Get<Body>("pushed").velocity.x, 2, 0.01f);
    EXPECT_EQ(world.Object("freed").Parent(), nullptr);
    EXPECT_EQ(world.Object("freed").Position(), (Vec2{3, 1}));
}

TEST(Behaviours, SmoothTurningTakesTheShortWayRound) {
    TestWorld world(R"(
scenes:
  test:
    mark: {position: [10, 1]}
    turret: {LookAtTarget: {target: mark, isEnemy: false, mustRotate: true, useRotateSpeed: true}}
)");
    SceneObject& turret = world.Object("turret");
    turret.SetRotation(350);
    world.RunFrames();
    // The mark lies at about 5.71 degrees, 15.71 ahead of 350. One frame covers a twelfth of that,
    // 1.31; turning the long way would give a negative difference.
    EXPECT_NEAR(DeltaAngle(350, turret.Rotation()), 1.31f, 0.01f);
}

TEST(Behaviours, ThePlatformIsMobileUntilAnotherIsForced) {
    TestWorld world(R"(
scenes:
  test:
    keys: {}
    thumbs: {active: false}
    switch:
      PlatformActivator:
        platformGroups: [{platform: PC, objects: [keys]}, {platform: Mobile, objects: [thumbs]}]
)");
    // Unforced, the Mobile group is on; forced with no platform named, the PC group is.
    for (const bool forced : {false, true}) {
        world.Get<PlatformActivator>("switch").forcePlatform = forced;
        world.RunFrames();
        EXPECT_EQ(world.Object("keys").IsActive(), forced);
        EXPECT_EQ(world.Object("thumbs").IsActive(), !forced);
    }
}

}  // namespace
