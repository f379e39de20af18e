/*
 * Checks the life of objects and components: the order of callbacks, references, copies,
 * templates, scene loads and poses. Witness components append a line to one shared list for each
 * callback and then run whatever the scene wires to it, so a test can switch objects on and off
 * from inside a callback and compare the whole sequence afterwards. Taking the list empties it, so
 * each check sees what happened since the last one. The fixture registers the components and
 * clears the list before a test builds its world.
 */
#include "engine/scene/EventList.h"
#include "engine/scene/Register.h"
#include "playtest/Memory.h"
#include "support/TestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Global, because components of different objects write to it in turn and their order is what
// matters.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

/// Notes its callbacks, and makes the calls that content wires to them.
class Witness final : public Component {
public:
    Ref<Witness> partner;
    std::vector<Ref<SceneObject>> others;
    int number = 0;
    EventList onCreate, onEnable, onFrame, onPress;

    static void Describe(Schema<Witness>& schema) {
        schema.Field("partner", &Witness::partner);
        schema.Field("others", &Witness::others);
        schema.Field("number", &Witness::number);
        schema.Field("onCreate", &Witness::onCreate);
        schema.Field("onEnable", &Witness::onEnable);
        schema.Field("onFrame", &Witness::onFrame);
        schema.Field("onPress", &Witness::onPress);
        schema.Method("Add", &Witness::Add);
        schema.Method("Befriend", &Witness::Befriend);
        schema.Method("Survive", &Witness::Survive);
    }

private:
    void Add(int amount) { number += amount; }
    void Befriend(Ref<Witness> other) { partner = other; }
    void Survive() { SurviveSceneLoads(Object()); }

    // Writes the line before invoking the event, so whatever the event sets off appears after the
    // callback that caused it.
    void Note(const char* call, const EventList& then = {}) {
        calls.push_back(Object().name + " " + call);
        then.Invoke();
    }

    void OnCreate() override { Note("create", onCreate); }
    void OnEnable() override { Note("enable", onEnable); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame", onFrame); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

/// Keeps a sequence waiting for as long as it lives.
class Sleeper final : public Component {
    void OnEnable() override { Start(Sleep()); }

    static Sequence Sleep() {
        while (true) co_await Seconds(60);
    }
};

class SceneTest : public testing::Test {
    void SetUp() override {
        RegisterComponents<Witness, Sleeper>();
        calls.clear();
    }
};

TEST_F(SceneTest, CallbacksComeInFileOrderAndEveryCreateBeforeAnyEnable) {
    TestWorld world(R"(
scenes:
  test:
    a: {Witness: {}, children: {b: {Witness: {enabled: false}}}}
    hidden: {active: false, Witness: {}}
    c: {Witness: {}}
)");
    // A disabled component such as b is still created, but one on an inactive object is not
    // created until the object is first activated.
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "b create", "c create", "a enable", "c enable"));
    world.RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a first", "c first", "a frame", "c frame", "a late", "c late"));

    world.Object("hidden").SetActive(true);
    world.Object("a").SetActive(false);
    world.Object("a").SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden create", "hidden enable", "a disable", "a enable"));
    world.RunFrames();
    // Frame order follows the latest activation: a was switched off and on after hidden came
    // alive, so it now runs last. It gets no second first-frame call.
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden first", "c frame", "hidden frame", "a frame", "c late",
                                         "hidden late", "a late"));
}

TEST_F(SceneTest, CallbacksMaySwitchAnythingOnAndOff) {
    TestWorld world(R"(
scenes:
  test:
    shy: {Witness: {onCreate: Witness.SetEnabled(false)}}
    parent:
      Witness: {onEnable: SetActive(false)}
      children: {child: {Witness: {}}}
    killer: {Witness: {onFrame: [victim:SetActive(false), late:SetActive(true)]}}
    victim: {Witness: {}}
    late: {active: false, Witness: {}}
)");
    // Shy switches itself off while being created and is never enabled. Parent switches its object
    // off while being enabled, so it is disabled at once and its child is not enabled at all.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("shy create", "parent create", "child create", "killer create", "victim create",
                            "parent enable", "parent disable", "killer enable", "victim enable"));
    world.RunFrames();
    // First-frame calls precede all frame calls, so victim gets the one but not the other. Late is
    // created and enabled within the frame, yet has no frame calls of its own until the next.
    EXPECT_THAT(TakeCalls(), ElementsAre("killer first", "victim first", "killer frame", "victim disable",
                                         "late create", "late enable", "killer late"));
}

TEST_F(SceneTest, AComponentMayStopItsFramesForLongerThanALife) {
    TestWorld world("scenes: {test: {a: {Witness: {}}, b: {Witness: {}}}}");
    world.RunFrames();
    TakeCalls();
    Witness& a = *world.Object("a").Get<Witness>();
    a.SetFrameCalls(false);
    world.Object("a").SetActive(false);
    world.Object("a").SetActive(true);
    world.RunFrames();
    // The setting outlasts the deactivation and stops frame calls, while late calls go on.
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "a enable", "b frame", "b late", "a late"));

    a.SetFrameCalls(true);
    world.RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("b frame", "a frame", "b late", "a late"));
}

TEST_F(SceneTest, ARefOutlastsDeactivationButNotDestructionEvenWhenItsSlotIsReused) {
    TestWorld world("templates: {pair: {Witness: {}, children: {inner: {Witness: {}}}}}");
    SceneObject& pair = world.Spawn("pair");
    const Ref<Witness> inner = pair.Find("inner")->Get<Witness>();
    // Ref follows the component until it is destroyed. LifeRef is bound to one period of activity
    // and ends when the object is deactivated, even if it comes back.
    const LifeRef<Witness> firstLife = inner.Get();
    EXPECT_TRUE(firstLife);

    pair.SetActive(false);
    pair.SetActive(true);
    EXPECT_TRUE(inner);
    EXPECT_FALSE(firstLife);

    // Inner is marked for destruction by itself and twice through its parent, yet may be destroyed
    // just once.
    Destroy(inner->Object());
    Destroy(pair);
    Destroy(pair);
    EXPECT_TRUE(inner) << "destruction waits for the end of the frame";
    world.RunFrames();
    EXPECT_THAT(calls, testing::Contains("inner destroy").Times(1));
    EXPECT_EQ(FindFirst<Witness>(Inactive::Include), nullptr);

    // The new pair may take over the memory of the old one, and the old reference must not mistake
    // it for its own target.
    world.Spawn("pair");
    EXPECT_FALSE(inner);
    EXPECT_EQ(inner, nullptr);
}

TEST_F(SceneTest, ComponentsCanBeAddedAndDestroyedAlone) {
    TestWorld world;
    SceneObject& object = CreateObject("bare");
    // Creation and enabling happen inside Add, whereas destruction waits for the end of the frame.
    // The component therefore lives through one full frame, and the second frame adds nothing.
    Destroy(object.Add<Witness>());
    EXPECT_THAT(TakeCalls(), ElementsAre("bare create", "bare enable"));
    world.RunFrames(2);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("bare first", "bare frame", "bare late", "bare disable", "bare destroy"));
    EXPECT_EQ(object.Get<Witness>(), nullptr);
}

TEST_F(SceneTest, CopiesPointAtTheirOwnPartsAndStillAtWhatIsOutside) {
    TestWorld world(R"(
scenes:
  test:
    outside: {Witness: {}}
    original:
      Witness:
        others: [inner, outside]
        onPress: [inner:Add(2), Befriend(inner)]
      children: {inner: {Witness: {number: 5}}}
)");
    SceneObject& copy = Instantiate(world.Object("original"));
    Witness& witness = *copy.Get<Witness>();
    Witness& inner = *copy.Find("inner")->Get<Witness>();
    // Inner lies inside the copied tree, so the reference is redirected to the copy's own child;
    // outside does not, and stays shared. The same holds for the targets and arguments of events:
    // 5 + 2 makes 7 in the copy while the original keeps 5.
    EXPECT_THAT(witness.others, ElementsAre(&inner.Object(), &world.Object("outside")));

    witness.onPress.Invoke();
    EXPECT_EQ(inner.number, 7);
    EXPECT_EQ(witness.partner, &inner);
    EXPECT_EQ(world.Get<Witness>("inner").number, 5);
}

TEST_F(SceneTest, TemplatesExtendOthersAndNamesMeanTheNearestObject) {
    TestWorld world(R"(
fragments:
  couple:
    Witness: {number: 1, partner: half}
    children: {half: {position: [1, 0], Witness: {number: 2}}, spare: {}}
scenes:
  test:
    left: {extends: couple, children: {half: {Witness: {number: 3}}, spare: none}}
    right: {extends: couple, Witness: {others: [left/half]}}
)");
    const Witness& left = world.Get<Witness>("left");
    const Witness& right = world.Get<Witness>("right");
    // The scene overrides only the number of half, so its position still comes from the fragment.
    // Both objects name half as partner and each finds its own.
    EXPECT_EQ(left.partner->number, 3);
    EXPECT_EQ(left.partner->Position(), (Vec2{1, 0}));
    EXPECT_EQ(left.Object().Find("spare"), nullptr);
    EXPECT_EQ(right.partner->number, 2);
    EXPECT_THAT(right.others, ElementsAre(&left.partner->Object()));
}

TEST_F(SceneTest, RestoringUndoesALifeButLeavesReferencesAndGuests) {
    TestWorld world(R"(
templates:
  host: {scale: [2, 2], Witness: {number: 4}, children: {part: {position: [1, 0], Witness: {}}}}
  guest: {Witness: {}}
)");
    SceneObject& host = world.Spawn("host");
    SceneObject& part = *host.Find("part");
    SceneObject& guest = Instantiate(world.Find<Template>("guest"), &host);
    Witness& witness = *host.Get<Witness>();
    witness.number = 9;
    witness.partner = guest.Get<Witness>();
    witness.SetEnabled(false);
    host.SetLocalScale({3, 3});
    part.SetLocalPosition({5, 5});
    for (SceneObject* object : {&part, &guest, &host}) object->SetActive(false);

    host.RestoreAuthored();
    host.SetActive(true);
    EXPECT_EQ(witness.number, 4);
    EXPECT_TRUE(witness.IsRunning());
    EXPECT_TRUE(witness.partner);
    EXPECT_TRUE(part.IsActive());
    // The part is back at its authored (1, 0) and the host at its authored scale of 2, which makes
    // (2, 0). A host still at scale 3 would give (3, 0).
    EXPECT_EQ(part.Position(), (Vec2{2, 0}));
    // The guest was added after spawning and is not part of the template, so it stays switched
    // off. The reference to it, which the template does not have either, is kept.
    EXPECT_FALSE(guest.IsActive());
}

TEST_F(SceneTest, ASceneLoadWaitsForTheEndOfTheFrameAndSparesSurvivors) {
    TestWorld world(R"(
scenes:
  test:
    doomed: {Witness: {}, children: {survivor: {Witness: {onCreate: Survive}}}}
  next:
    fresh: {Witness: {}}
)");
    world.RunFrames();
    calls.clear();
    LoadScene("next");
    EXPECT_THAT(calls, IsEmpty());
    world.RunFrames();
    // The running frame is finished first, then the old scene is torn down and the new one built.
    // Survivor was a child of doomed but is neither disabled nor destroyed.
    EXPECT_THAT(TakeCalls(), ElementsAre("doomed frame", "survivor frame", "doomed late", "survivor late",
                                         "doomed disable", "doomed destroy", "fresh create", "fresh enable"));
    EXPECT_EQ(CurrentSceneName(), "next");

    LoadScene("nowhere");
    EXPECT_EQ(world.log.TakeErrors().size(), 1u);
}

// Otherwise the busiest moment of one scene stays with every scene after it, which a player who retries a
// hundred times pays for a hundred times over.
TEST_F(SceneTest, ASceneLoadedAgainHoldsNoMoreThanBeforeACrowdCameAndWent) {
    TestWorld world(R"(
scenes:
  test:
    ground: {BoxCollider: {size: [100, 1]}}
templates:
  crowd: {Sleeper: {}, Body: {}, CircleCollider: {radius: 0.4}, children: {part: {Sleeper: {}}}}
  sleeper: {Sleeper: {}}
)");
    SceneObject& keeper = world.Spawn("sleeper");
    SurviveSceneLoads(keeper);
    // Measures after a reload, as the second measurement does, so both see the scene in the same
    // state.
    LoadScene("test");
    world.RunFrames();
    const double before = MemoryNow().live;

    constexpr int rows = 20;
    constexpr int columns = 50;  // a thousand, none touching another
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Circles of radius 0.4 stand one unit apart and start above the ground, which leaves
            // gaps of 0.2 between them.
            world.Spawn("crowd", {static_cast<float>(column), static_cast<float>(2 + row)});
            Instantiate(world.Find<Template>("sleeper"), &keeper);
        }
    }
    world.RunFrames(2);
    // The keeper survives the load and would take its children along, so they are destroyed by
    // hand. Destruction waits for the end of the frame, so the list does not change during the
    // loop.
    for (SceneObject* child : keeper.Children()) Destroy(*child);
    LoadScene("test");
    world.RunFrames();

    constexpr double slackMegabytes = 16.0 / 1024;  // the crowd held more than half a megabyte
    EXPECT_NEAR(MemoryNow().live, before, slackMegabytes);
}

TEST_F(SceneTest, AMirroredParentMirrorsItsChildrenButTheyCanStillAimInTheWorld) {
    TestWorld world(R"(
scenes:
  test:
    body:
      position: [10, 0]
      scale: [-1, 1]
      children:
        arm: {position: [1, 0], scale: [-1, 1], children: {muzzle: {position: [2, 0]}}}
)");
    SceneObject& muzzle = world.Object("muzzle");
    world.Object("arm").SetRotation(90);
    // The mirrored body puts the arm at 10 - 1 = 9. The arm's own mirroring cancels the body's, so
    // turning it by 90 degrees in the world points the muzzle straight up, two units above it.
    EXPECT_LT(Distance(muzzle.Position(), {9, 2}), 0.001f);
    EXPECT_LT(Distance(muzzle.Right(), {0, 1}), 0.001f);

    // Changing the parent keeps the pose in the world, here with a mirrored parent, so position,
    // rotation and scale must come out as before.
    muzzle.SetParent(&world.Object("body"));
    EXPECT_LT(Distance(muzzle.Position(), {9, 2}), 0.001f);
    EXPECT_NEAR(muzzle.Rotation(), 90, 0.001f);
    EXPECT_EQ(muzzle.WorldPose().scale, (Vec2{1, 1}));
}

}  // namespace
