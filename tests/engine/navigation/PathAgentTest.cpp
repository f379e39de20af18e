/*
 * Sends path agents through a small cave of tiles and checks on the way that they stay clear of
 * the ground, and at the end where they come to rest. The cave's content holds the navigation
 * grid, the tiles and one goal object, and the tests steer agents by moving that goal. Others
 * cover an agent that shares its object with a physics body, a grid scanned again after the map
 * has changed, and a large flock that must not allocate.
 */
#include "engine/base/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "playtest/AllocationCount.h"
#include "support/TestWorld.h"

namespace {

// The room at the top right is sealed, but for a diagonal crack.
constexpr std::string_view cave = R"(
templates:
  flier: {layer: Enemy, Body: {fixedRotation: true}, CircleCollider: {radius: 0.3}, PathAgent: {}}
  mote: {PathAgent: {maxSpeed: 4, maxAcceleration: 4}}
  hanging: {PathAgent: {maxSpeed: 4, maxAcceleration: 4, pivot: [0, -1.5]}}
  pillar: {layer: Ground, BoxCollider: {size: [1, 3]}}
scenes:
  test:
    goal: {}
    grid: {NavigationGrid: {area: [0, 0, 18, 12], obstacles: [Ground]}}
    ground:
      layer: Ground
      TileCollider: {}
      TileMap:
        cellSize: 1
        legend: {x: beach}
        rows: |
          xxxxxxxxxxxxxxxxxx
          x...........x....x
          x...........x....x
          x...xxxxx....xxxxx
          x.......x........x
          x.......x........x
          x...xxxxx..xxx...x
          x................x
          x................x
          x................x
          x................x
          xxxxxxxxxxxxxxxxxx
)";

class PathAgentTest : public testing::Test {
protected:
    // All agents share the one goal, so a later call also redirects those sent earlier.
    PathAgent& Send(std::string_view name, Vec2 from, Vec2 to) {
        goal.SetPosition(to);
        PathAgent& agent = *world.Spawn(name, from).Get<PathAgent>();
        agent.target = &goal;
        return agent;
    }

    // The mote has no collider, so this circle stands in for its size; 0.3 is also the radius of
    // the flier.
    static bool TouchesGround(const PathAgent& agent) {
        return Physics::OverlapCircle(agent.Position(), 0.3f, Layer("Ground"));
    }

    TestWorld world{cave};
    // Looked up in the world, so it has to be declared after it.
    SceneObject& goal = world.Object("goal");
};

TEST_F(PathAgentTest, GetsAsNearAsItCanWithoutTouchingTheGround) {
    struct Case {
        const char* what;
        Vec2 start, goal, end;
    };
    // Where the goal can't be reached, the end is the nearest spot with room for the agent. The
    // floor's top is at y = 1, so a goal at 0.5 ends at 1.75; the sealed room's floor has its
    // underside at 8, so that trip ends at 7.25. The start against a wall is 0.35 from the face at
    // x = 8, barely more than the radius.
    const Case cases[] = {
        {"out of a pocket", {7, 7}, {10.3f, 7.1f}, {10.3f, 7.1f}},
        {"round a platform", {12.5f, 4}, {12.5f, 7}, {12.5f, 7}},
        {"goal in the floor", {3, 3}, {6.2f, 0.5f}, {6.25f, 1.75f}},
        {"goal sealed off", {3, 3}, {15.2f, 9.6f}, {15.25f, 7.25f}},
        {"goal beyond the grid", {3, 3}, {-50, 3.2f}, {1.75f, 3.25f}},
        {"start against a wall", {7.65f, 7}, {10.3f, 7.1f}, {10.3f, 7.1f}},
        {"no grid here", {40, 0}, {45, 5}, {45, 5}},
    };
    for (const Case& trip : cases) {
        SCOPED_TRACE(trip.what);
        PathAgent& agent = Send("mote", trip.start, trip.goal);
        for (int frame = 0; frame < 480; ++frame) {
            const Vec2 before = agent.Position();
            world.RunFrames();
            ASSERT_FALSE(TouchesGround(agent));
            // No frame may carry the agent further than its top speed allows, which also rules out
            // a jump to a free spot. The small extra is for rounding.
            ASSERT_LE(Distance(before, agent.Position()), agent.maxSpeed * frameSeconds + 0.0001f);
        }
        EXPECT_LT(Distance(agent.Position(), trip.end), 0.01f);
        EXPECT_LT(agent.Velocity().Length(), 0.01f);
    }
}

// Along the top of the cave, the object is clear of the first platform and what hangs below it is not.
TEST_F(PathAgentTest, KeepsWhatHangsBelowItClearOfTheGround) {
    // The pivot hangs 1.5 lower, at y = 9, which is just the top of the platform. To pass over it
    // with a radius of 0.3, the object has to climb to at least 10.8 before it comes back down to
    // the goal.
    PathAgent& agent = Send("hanging", {2, 10.5f}, {10.5f, 10.5f});
    for (int frame = 0; frame < 480; ++frame) {
        world.RunFrames();
        ASSERT_FALSE(Physics::OverlapCircle(agent.Position() + agent.pivot, 0.3f, Layer("Ground")));
    }
    EXPECT_LT(Distance(agent.Position(), goal.Position()), 0.01f);
}

TEST_F(PathAgentTest, CarriesASleepingBodyAndLeavesAKnockedOneAlone) {
    PathAgent& agent = Send("flier", {3, 3}, {15, 3});
    Body& body = *agent.Get<Body>();
    body.Sleep();
    world.RunFrames(12);
    // Twelve frames are 0.2 seconds, in which the agent is still gaining speed at its full rate.
    EXPECT_NEAR(agent.Velocity().x, agent.maxAcceleration * 0.2f, 0.01f);
    world.RunSeconds(1);
    EXPECT_EQ(agent.Position().y, 3);

    const float knockedFrom = agent.Position().x;
    // With canMove off, the agent must leave the velocity alone: 10 frames at -6 a second are one
    // unit to the left.
    agent.canMove = false;
    body.velocity = {-6, 0};
    world.RunFrames(10);
    EXPECT_NEAR(agent.Position().x, knockedFrom - 1, 0.001f);

    agent.canMove = true;
    body.Sleep();
    EXPECT_TRUE(world.RunUntil([&] { return Distance(agent.Position(), {15, 3}) < 0.01f; }));
}

// A flier wandering about a point above the grid, after a dash has thrown it over the top.
TEST_F(PathAgentTest, ThrownOutOfItsGridItFliesBackIn) {
    PathAgent& agent = Send("mote", {3, 9.5f}, {3, 16});
    world.RunFrames();
    agent.Object().SetPosition({4, 13.5f});
    for (int frame = 0; frame < 480; ++frame) {
        // The goal is set anew from wherever the agent is, always 2.5 above it, so an agent that
        // simply followed it would climb without end.
        if (frame % 30 == 0) goal.SetPosition(agent.Position() + Vec2{Random::Range(-1.5f, 1.5f), 2.5f});
        world.RunFrames();
    }
    // The grid ends at y = 12 and the ceiling tiles fill 11 to 12, so both checks together put the
    // agent back inside the cave.
    EXPECT_LT(agent.Position().y, 12 - 0.5f);
    EXPECT_FALSE(TouchesGround(agent));
}

TEST_F(PathAgentTest, RescanSeesTheNewMapAndNotTheOneJustDestroyed) {
    world.RunFrames();
    world.Spawn("pillar", {9, 9.5f});
    Navigation::Rescan();
    Navigation::StepAgents();  // the agents have a turn before a destroyed map goes
    // The ground goes only after the rescan and the agents' turn. A map that kept its tiles would
    // leave the goal in the sealed room out of reach, while one without the pillar would lead the
    // mote into it.
    world.Object("ground").SetActive(false);

    PathAgent& agent = Send("mote", {3, 9.5f}, {15, 9.5f});
    EXPECT_TRUE(world.RunUntil([&] {
        EXPECT_FALSE(TouchesGround(agent));
        return Distance(agent.Position(), goal.Position()) < 0.01f;
    }));
}

TEST_F(PathAgentTest, WarmFlockChasingAJumpingTargetAllocatesNothing) {
    for (int i = 0; i < 40; ++i) Send("mote", {2 + i * 0.3f, 3}, {7, 7});
    // The first frames may allocate, as long as nothing does once the flock is on its way.
    world.RunFrames(2);
    const int64_t before = AllocationCount();
    for (int frame = 0; frame < 900; ++frame) {
        // The goal jumps ten times, to any point of the grid, walls and the sealed room included.
        if (frame % 90 == 0) goal.SetPosition({Random::Range(0.0f, 18.0f), Random::Range(0.0f, 12.0f)});
        world.RunFrames();
        for (const PathAgent& agent : FindAll<PathAgent>()) ASSERT_FALSE(TouchesGround(agent));
    }
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
