/*
 * Records which trigger contacts begin, last and end, and compares the whole sequence frame by
 * frame. Each ContactProbe appends to the shared list `heard`; Step runs a frame and hands over
 * what was noted, leaving the list empty for the next one. The order of entries is part of each
 * expectation, so a change in the order of callbacks fails these tests. The last test uses
 * SwarmProbe instead, which notes nothing and counts its hits.
 */
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "playtest/AllocationCount.h"
#include "support/TestWorld.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

/// Notes its contacts as "own name, sign, other name", and lets a test act when one begins.
class ContactProbe final : public Component {
public:
    // Empty by default and not null, so it can be called without a check.
    std::function<void()> onBegin = [] {};

private:
    void Note(char sign, const Collider& other) {
        heard.push_back(Object().name + sign + other.Object().name);
    }

    // The note comes before the action, so contacts that the action ends are listed after the
    // beginning that caused them.
    void OnTriggerBegin(Collider& other) override {
        Note('+', other);
        onBegin();
    }
    void OnTriggerStay(Collider& other) override { Note('=', other); }
    void OnTriggerEnd(Collider& other) override { Note('-', other); }
};

/// Starts a new life in the middle whenever it hits something.
class SwarmProbe final : public Component {
public:
    static inline int hits = 0;
    Vec2 direction = Vec2::FromAngle(Random::Range(0.0f, 360.0f));

private:
    // At 0.2 units a frame, a swarmer from the middle covers the 4 units to the ring of targets in
    // at most 20 frames.
    void OnFrame() override { Object().SetPosition(Position() + direction * 0.2f); }

    // Moving while switched off makes this a new life in the middle rather than a jump of the old
    // one. It happens inside a contact callback, so contacts are being changed while they are
    // reported.
    void OnTriggerBegin(Collider&) override {
        ++hits;
        Object().SetActive(false);
        Object().SetPosition({});
        Object().SetActive(true);
    }
};

// `none` takes away a component inherited from the extended template. The wall has no probe, so
// its side of a contact is never heard.
constexpr std::string_view things = R"(
templates:
  shot: {layer: Player, CircleCollider: {radius: 0.1, isTrigger: true}, ContactProbe: {}}
  foe: {layer: Enemy, Body: {kind: Kinematic}, CircleCollider: {}, ContactProbe: {}}
  ally: {extends: foe}
  wall: {layer: Ground, BoxCollider: {size: [4, 4]}}
  beam: {layer: Player, EdgeCollider: {isTrigger: true}, ContactProbe: {}}
  boss:
    Body: {kind: Kinematic}
    CircleCollider: {radius: 3, isTrigger: true}
    ContactProbe: {}
    children:
      fist: {position: [3, 0], layer: Enemy, BoxCollider: {isTrigger: true}, ContactProbe: {}}
  swarmer: {extends: shot, ContactProbe: none, SwarmProbe: {}}
  target: {extends: foe, ContactProbe: none}
)";

class TriggerTest : public testing::Test {
protected:
    // Registration has to come before the fixture is built, because its `world` member already
    // reads templates that name these probes. SetUp would be too late.
    static void SetUpTestSuite() { RegisterComponents<ContactProbe, SwarmProbe>(); }
    void SetUp() override { heard.clear(); }

    static std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> Step() {
        world.RunFrames();
        return Heard();
    }

    TestWorld world{things};
};

TEST_F(TriggerTest, BodilessTriggerMeetsWhatItsLayerMeets) {
    SceneObject& shot = world.Spawn("shot");
    world.Spawn("shot");
    world.Spawn("wall");
    world.Spawn("foe", {2.3f, 0});
    world.Object("wall").SetPosition({0.3f, 0});
    // Both shots lie on the same spot and yet do not hear each other, and the wall and the foe
    // overlap without a word, as neither is a trigger.
    EXPECT_THAT(Step(), ElementsAre("shot+wall", "shot+wall"));

    // The wall now ends at x = 2.3 and the moved shot begins at 2.6, so that contact ends while
    // the other shot's goes on.
    shot.SetPosition({2.7f, 0});
    EXPECT_THAT(Step(), ElementsAre("shot-wall", "shot+foe", "foe+shot", "shot=wall"));
}

TEST_F(TriggerTest, BodysObjectHearsOfItsPartsButNotOfTheirTouchingEachOther) {
    SceneObject& boss = world.Spawn("boss");
    world.Spawn("shot", {-3.4f, 0});
    EXPECT_THAT(Step(), IsEmpty());

    // Mirroring the boss carries the fist from x = 3 to -3, next to the shot. The boss hears of it
    // as well, but the shot is told of the fist alone. Shrunk to 0.2, the fist ends at -3.1, clear
    // of the shot's edge at -3.3.
    boss.SetLocalScale({-1, 1});
    EXPECT_THAT(Step(), ElementsAre("fist+shot", "boss+shot", "shot+fist"));
    boss.Find("fist")->Get<BoxCollider>()->size = {0.2f, 0.2f};
    EXPECT_THAT(Step(), ElementsAre("fist-shot", "boss-shot", "shot-fist"));
}

// Each collider keeps the body that it found above it, which must not outlive a change of family or of body.
TEST_F(TriggerTest, PartThatLeavesItsBodyOrLosesItTouchesTheRest) {
    SceneObject& boss = world.Spawn("boss");
    SceneObject& fist = *boss.Find("fist");
    EXPECT_THAT(Step(), IsEmpty());

    fist.SetParent(nullptr);
    EXPECT_THAT(Step(), ElementsAre("boss+fist", "fist+boss"));
    fist.SetParent(&boss);
    EXPECT_THAT(Step(), ElementsAre("boss-fist", "fist-boss"));

    // Without a running body the two colliders are no longer parts of one thing, so they touch
    // just as they did when the fist had left the family.
    boss.Get<Body>()->SetEnabled(false);
    EXPECT_THAT(Step(), ElementsAre("boss+fist", "fist+boss"));
    boss.Get<Body>()->SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("boss-fist", "fist-boss"));
}

TEST_F(TriggerTest, EdgeBeginsOnceWithEachThingThatItCrosses) {
    EdgeCollider& beam = *world.Spawn("beam").Get<EdgeCollider>();
    world.Spawn("foe");
    world.Spawn("wall", {10, 0});
    EXPECT_THAT(Step(), IsEmpty());

    // The two segments meet at {0, 0.2}, close to the foe's centre, so both cross it, yet it must
    // be reported once.
    beam.SetPoints(std::array{Vec2{-3, 0}, Vec2{0, 0.2f}, Vec2{20, 0}});
    EXPECT_THAT(Step(), ElementsAre("beam+foe", "foe+beam", "beam+wall"));
}

TEST_F(TriggerTest, SwitchingOffEndsContactsAtOnceAndANewLifeBeginsAnew) {
    SceneObject& shot = world.Spawn("shot");
    SceneObject& foe = world.Spawn("foe");
    Step();
    shot.SetActive(false);
    shot.SetActive(true);
    // No frame has run since the switch: the foe was told during SetActive itself. The shot was
    // inactive by then and hears nothing of its own end.
    EXPECT_THAT(Heard(), ElementsAre("foe-shot"));
    EXPECT_THAT(Step(), ElementsAre("shot+foe", "foe+shot"));

    Destroy(foe);
    // Destruction waits until the frame has reported its contacts, so both sides still hear that
    // the contact lasts; after that only the survivor hears it end.
    EXPECT_THAT(Step(), ElementsAre("shot=foe", "foe=shot", "shot-foe"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggerTest, ShotSpentByItsFirstHitIsFeltByThatVictimAlone) {
    SceneObject& shot = world.Spawn("shot");
    world.Spawn("foe");
    world.Spawn("ally");
    // The foe and the ally both lie on the shot. Once the foe's hit has sent it away, the ally
    // must hear nothing, while the foe still hears the beginning before the end.
    shot.Get<ContactProbe>()->onBegin = [&] {
        shot.SetActive(false);
        shot.SetPosition({9, 9});
        shot.SetActive(true);
    };
    EXPECT_THAT(Step(), ElementsAre("shot+foe", "foe+shot", "foe-shot"));

    shot.SetPosition({});
    // Only the collider goes off here and its object stays active, so the shot hears the end too,
    // unlike above.
    shot.Get<ContactProbe>()->onBegin = [&] { shot.Get<Collider>()->SetEnabled(false); };
    EXPECT_THAT(Step(), ElementsAre("shot+foe", "foe+shot", "shot-foe", "foe-shot"));
}

TEST_F(TriggerTest, WarmSwarmAllocatesNothing) {
    for (int i = 0; i < 300; ++i) world.Spawn("swarmer");
    for (int i = 0; i < 40; ++i) world.Spawn("target", Vec2::FromAngle(i * 9.0f) * 4);
    const auto run = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            world.Object("target").SetActive(frame % 2 == 0);
            Physics::Raycast({}, {1, 1}, 9, LayerMask::All());
            world.RunFrames();
        }
    };
    // The first run lets every buffer grow to the size it needs, so that the second can be held to
    // no allocations at all.
    run();
    SwarmProbe::hits = 0;
    const int64_t before = AllocationCount();
    run();
    EXPECT_EQ(AllocationCount(), before);
    // This shows that the measured run was busy: more than two hits for each of the 300 swarmers
    // within 60 frames.
    EXPECT_GT(SwarmProbe::hits, 600);
}

}  // namespace
