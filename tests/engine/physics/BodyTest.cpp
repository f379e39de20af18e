/*
 * Drops, pushes and carries bodies in a walled room of tiles and compares where they end up with
 * simple sums. The tests write velocities, forces or positions between frames, and the physics
 * takes them up when the next frames run. Box, capsule and ball are all one unit tall, so one at
 * rest on the floor has its centre at y = 1.5. Some tests also change the fixed step, the time
 * scale, layers or components while bodies are in motion.
 */
#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/TileMap.h"
#include "support/TestWorld.h"

namespace {

// The floor is at y = 1 and the walls at x = 1 and x = 11.
constexpr std::string_view room = R"(
templates:
  box: {layer: Player, Body: {fixedRotation: true, gravityScale: 3}, BoxCollider: {size: [0.6, 1], friction: 0}}
  capsule: {extends: box, BoxCollider: none, CapsuleCollider: {size: [0.6, 1], friction: 0, offset: [0.05, 0]}}
  ball: {extends: box, BoxCollider: none, CircleCollider: {radius: 0.5, friction: 0}}
  mote: {Body: {gravityScale: 0, mass: 2}}
  carrier:
    Body: {kind: Kinematic, velocity: [3, 0]}
    children:
      foot: {Body: {kind: Kinematic}}
      link: {position: [1, 0], Body: {}}
scenes:
  test:
    ground:
      layer: Ground
      TileCollider: {}
      TileMap:
        cellSize: 1
        legend: {x: beach}
        rows: |
          xxxxxxxxxxxx
          x..........x
          x..........x
          x..........x
          x..........x
          x..........x
          xxxxxxxxxxxx
)";

class BodyTest : public testing::Test {
protected:
    // The template must have a Body at its root, since the result is dereferenced unchecked.
    Body& Spawn(std::string_view name, Vec2 position) { return *world.Spawn(name, position).Get<Body>(); }

    TestWorld world{room};
};

TEST_F(BodyTest, RunsAndTurnsOnTilesWithoutSnaggingAndRestsAtExactlyZero) {
    for (const char* shape : {"box", "capsule", "ball"}) {
        SCOPED_TRACE(shape);
        Body& body = Spawn(shape, {2, 3});
        world.RunSeconds(1);
        EXPECT_EQ(body.velocity, Vec2{});
        EXPECT_NEAR(body.Position().y, 1.5f, 0.011f);
        // At 6 / 60 = 0.1 a frame, 80 frames lead from x = 2 to 10, just short of the wall.
        for (int frame = 0; frame < 80; ++frame) {
            // Every seventh frame the body faces the other way for one frame. The capsule's offset
            // of 0.05 then changes sides, and neither that nor a seam between tiles may cost speed
            // or lift it.
            body.Object().SetLocalScale({frame % 7 == 0 ? -1.0f : 1.0f, 1});
            body.velocity.x = 6;
            world.RunFrames();
            ASSERT_NEAR(body.velocity.x, 6, 0.001f) << frame;
            ASSERT_EQ(body.velocity.y, 0) << frame;
        }
        // Clears the way for the next shape.
        body.Object().SetActive(false);
    }
}

TEST_F(BodyTest, PushingIntoAWallDoesNotSlowAFall) {
    for (const char* shape : {"box", "capsule", "ball"}) {
        Body& pushed = Spawn(shape, {10.4f, 5.4f});
        // Falls the same way with no wall near, as the measure for the pushed one.
        Body& free = Spawn(shape, {5, 5.4f});
        for (int frame = 0; frame < 28; ++frame) {
            // Set again before every frame, because the wall takes it back to 0.
            pushed.velocity.x = 8;
            world.RunFrames();
        }
        EXPECT_EQ(pushed.velocity.x, 0) << shape;
        EXPECT_NEAR(pushed.Position().y, free.Position().y, 0.1f) << shape;
        EXPECT_NEAR(pushed.velocity.y, free.velocity.y, 0.01f) << shape;
    }
}

TEST_F(BodyTest, GroundHoldsWhenMirroredAndUntilItsCellsOrTheLayerChange) {
    // Mirrored, the room covers x from -12 to 0, so column 2 lies between -3 and -2, right under
    // the box at -2.5.
    world.Object("ground").SetLocalScale({-1, 1});
    Body& dropped = Spawn("box", {-2.5f, 5});
    Body& ghost = Spawn("ball", {-8, 5});
    // At 100 / 60, about 1.7 units a frame, the box could skip the floor, which is one unit thick.
    dropped.velocity.y = -100;
    world.RunSeconds(1);
    EXPECT_NEAR(dropped.Position().y, 1.5f, 0.02f);
    EXPECT_NEAR(ghost.Position().y, 1.5f, 0.02f);

    // Bodies of the Ground layer don't rest on the ground, so the ball drops through as soon as
    // its layer changes.
    ghost.Object().layer = Layer("Ground");
    world.RunSeconds(1);
    EXPECT_LT(ghost.Position().y, 0);
    world.Get<TileMap>("ground").SetCell(2, 0, TileMap::emptyCell);
    world.RunSeconds(1);
    EXPECT_LT(dropped.Position().y, 0);
}

TEST_F(BodyTest, IsDrawnOnTimeWhateverTheStepAndScale) {
    Body& mote = Spawn("mote", {});
    mote.velocity = {6, 0};
    // Steps longer and shorter than a frame, a pause and slow motion. The mote is not put back
    // between them, so its distance and the clock add up across all the pairs.
    const std::pair<float, float> stepsAndScales[] = {{1 / 60.0f, 1}, {0.04f, 1},     {0.04f, 0},
                                                      {0.005f, 1},    {0.02f, 0.01f}, {1 / 60.0f, 0.5f}};
    for (const auto& [step, scale] : stepsAndScales) {
        Time::SetFixedStep(step);
        Time::SetScale(scale);
        for (int frame = 0; frame < 20; ++frame) {
            world.RunFrames();
            // The body moves only in whole steps, so it is the drawn pose that has to agree with
            // the clock: after the first pair, 20 frames or 1/3 second, x is 2.
            ASSERT_NEAR(mote.Object().DrawnPose().position.x, 6 * Time::Now(), 0.001) << step << " " << scale;
        }
    }
}

TEST_F(BodyTest, TeleportLeavesNoSmearAndKeepsTheVelocity) {
    // A step is now six frames long, so after a single frame the mote is drawn away from its
    // position.
    Time::SetFixedStep(0.1f);
    Body& mote = Spawn("mote", {});
    mote.velocity = {6, 0};
    world.RunFrames();
    ASSERT_NE(mote.Object().drawOffset, Vec2{});

    mote.Object().SetPosition({50, 50});
    world.RunFrames();
    EXPECT_EQ(mote.Object().DrawnPose().position, (Vec2{50, 50}));
    world.RunFrames(6);
    // Six frames hold one step, and 6 * 0.1 gives the 0.6 beyond 50.
    EXPECT_NEAR(mote.Position().x, 50.6f, 0.001f);
}

TEST_F(BodyTest, ForceActsByTheGamesClockAndDoesNotPileUpInAPause) {
    Body& mote = Spawn("mote", {});
    for (const float scale : {1.0f, 0.0f, 0.1f}) {
        Time::SetScale(scale);
        for (int frame = 0; frame < 60; ++frame) {
            world.RunFrames();
            mote.AddForce({4, 0});
        }
    }
    // Sixty frames at each scale make 1 + 0 + 0.1 = 1.1 seconds of game time, so the velocity is 4
    // * 1.1 / 2 = 2.2. Forces saved up during the pause would push it well above that.
    EXPECT_NEAR(mote.velocity.x, 4 * 1.1f / mote.mass, 0.001f);

    // The mote has no collider to give it a shape, and still has to turn.
    mote.AddTorqueImpulse(1);
    world.RunFrames(20);
    EXPECT_GT(mote.Object().Rotation(), 1);
}

TEST_F(BodyTest, SleepsThroughMovesUntilGivenAVelocity) {
    Body& body = Spawn("ball", {5, 5});
    world.RunFrames(5);
    body.Sleep();
    body.Object().SetPosition({6, 4});
    world.RunFrames(10);
    EXPECT_EQ(body.Position(), (Vec2{6, 4}));

    // A velocity wakes the body, and gravity acts again with it.
    body.velocity = {1, 0};
    world.RunFrames(10);
    EXPECT_GT(body.Position().x, 6);
    EXPECT_LT(body.Position().y, 4);
}

TEST_F(BodyTest, MoveToIsExactInTheOpenAndStoppedByWalls) {
    Body& body = Spawn("ball", {9, 4});
    // Asleep, the ball doesn't fall, so the move alone decides where it ends.
    body.Sleep();
    body.MoveTo({10, 4});
    world.RunFrames();
    EXPECT_LT(Distance(body.Position(), {10, 4}), 0.001f);
    // The move covers one unit in a frame, and none of that speed may remain.
    EXPECT_EQ(body.velocity, Vec2{});

    // The target is inside the wall, whose face is at 11, so a ball of radius 0.5 stops at 10.5.
    body.MoveTo({11.5f, 4});
    world.RunFrames();
    EXPECT_NEAR(body.Position().x, 10.5f, 0.02f);
}

TEST_F(BodyTest, ChangesKindAndSurvivesLosingItsPartsInAnyOrder) {
    Body& body = Spawn("box", {5, 4});
    body.kind = Body::Kind::Kinematic;
    world.RunFrames(10);
    EXPECT_EQ(body.Position(), (Vec2{5, 4}));
    body.kind = Body::Kind::Dynamic;
    // Off and on again before any frame has run, so the change of kind has to survive it.
    body.Object().SetActive(false);
    body.Object().SetActive(true);
    world.RunSeconds(1);
    EXPECT_NEAR(body.Position().y, 1.5f, 0.02f);

    // Without its body, the box stays as a fixed solid.
    SceneObject& box = body.Object();
    box.layer = Layer("Ground");
    Destroy(body);
    Body& ball = Spawn("ball", {5, 4});
    world.RunSeconds(1);
    // The box fills y from 1 to 2, so the ball rests at 2.5, and falls to the floor once the box
    // is a trigger.
    EXPECT_NEAR(ball.Position().y, 2.5f, 0.03f);
    box.Get<BoxCollider>()->isTrigger = true;
    world.RunSeconds(1);
    EXPECT_NEAR(ball.Position().y, 1.5f, 0.02f);
}

TEST_F(BodyTest, HingeAddedLaterSwingsFromAFootThatFollowsItsParent) {
    SceneObject& carrier = world.Spawn("carrier", {0, 20});
    SceneObject& foot = *carrier.Find("foot");
    SceneObject& link = *carrier.Find("link");
    HingeJoint& hinge = link.Add<HingeJoint>();
    // In the link's own space, this is the spot where the foot stands, so the link hangs from it
    // at a distance of 1.
    hinge.anchor = {-1, 0};
    hinge.connectedBody = foot.Get<Body>();

    float lowest = 20;
    for (int frame = 0; frame < 90; ++frame) {
        // The foot is gone for one frame while the link swings, and the joint has to take hold
        // again when it returns.
        if (frame == 40) foot.SetActive(false);
        if (frame == 41) foot.SetActive(true);
        world.RunFrames();
        lowest = std::min(lowest, link.Position().y);
        ASSERT_NEAR(Distance(link.Position(), carrier.Position()), 1, 0.15f) << frame;
    }
    // The link starts level with the foot at y = 20, so the bottom of its swing is 19.
    EXPECT_NEAR(lowest, 19, 0.1f);
    EXPECT_EQ(foot.Position(), carrier.Position());
}

}  // namespace
