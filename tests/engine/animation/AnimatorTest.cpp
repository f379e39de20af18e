/*
 * Plays small clips written in YAML on a puppet and checks the poses, events and load errors that
 * come of them. DollWith wraps the clips in a template, Stage spawns that doll and holds
 * references to its parts, and a test then steps frames and reads what the Puppet components
 * recorded. Clips reach Puppet by the names its Describe gives, both for keyed fields and for
 * called methods. The last two tests leave Stage aside: one reads content errors, the other builds
 * a world with a camera.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "playtest/AllocationCount.h"
#include "support/TestWorld.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Something for clips to key and call.
class Puppet final : public Component {
public:
    const Sprite* sprite = nullptr;
    float glow = 0;
    Ref<Puppet> partner;
    const Clip* trick = nullptr;

    std::vector<int> notes;
    std::vector<float> glowAtNotes;
    Ref<SceneObject> aim;
    int enables = 0;

    static void Describe(Schema<Puppet>& schema) {
        schema.Field("sprite", &Puppet::sprite);
        schema.Field("glow", &Puppet::glow);
        schema.Field("partner", &Puppet::partner);
        schema.Field("trick", &Puppet::trick);
        schema.Method("Jot", &Puppet::Jot);
        schema.Method("AimAt", &Puppet::AimAt);
        schema.Method("Perish", &Puppet::Perish);
        schema.Method("Replay", &Puppet::Replay);
        // The animator knows nothing of a clip that is held in a component's own field, so the
        // component has to have it checked against the animator that would play it.
        schema.Check([](const Puppet& puppet, Problems& problems) {
            if (puppet.trick) puppet.Get<Animator>()->CheckClip(puppet.trick, problems);
        });
    }

    void Jot(int note) {
        notes.push_back(note);
        // Kept in step with notes, so that glowAtNotes[i] is the pose that was showing when
        // notes[i] was called.
        glowAtNotes.push_back(glow);
    }

    void AimAt(Ref<SceneObject> object) { aim = object; }
    void Perish() { Destroy(Object()); }

    // Called from an event, this restarts the clip while its own event is being handled. From the
    // third note on the animator stays disabled, which ends the repetition.
    void Replay() {
        Get<Animator>()->SetEnabled(false);
        Get<Animator>()->SetEnabled(notes.size() < 3);
    }

    void OnEnable() override { ++enables; }
};

/// Enables its animator after animators have had their turn.
class LateStarter final : public Component {
    void OnLateFrame() override { Get<Animator>()->SetEnabled(true); }
};

// Registers the components first, as the YAML names them. Doubled braces come out of fmt as single
// ones, while the clips are inserted as they are, so they must bring the indentation of entries
// under `clips:`.
std::string DollWith(std::string_view clips) {
    RegisterComponents<Puppet, LateStarter>();
    return fmt::format(R"(
templates:
  doll:
    Animator: {{clip: first}}
    Puppet: {{}}
    children:
      limb: {{Puppet: {{sprite: particle_disc}}}}
      prop: {{active: false, Puppet: {{}}}}
clips:
{})",
                       clips);
}

/// A world with one doll, whose default clip is `first`.
struct Stage : TestWorld {
    explicit Stage(std::string_view clips) : TestWorld(DollWith(clips)) {}

    // Covers the given time in one frame by raising the speed: 1.5 s at 60 frames a second needs a
    // speed of 90. A long frame time would not do, because Time clamps it. An event may destroy
    // the doll and the animator with it, hence the test before the speed is put back.
    void RunLongFrame(float seconds) {
        animator.speed = seconds / frameSeconds;
        RunFrames();
        if (doll) animator.speed = 1;
    }

    void Play(std::string_view clip) { animator.Play(Find<Clip>(clip)); }

    // The references below are initialised from doll, so it has to be declared before them. It is
    // a Ref because a test destroys the doll and then asks whether it is gone.
    Ref<SceneObject> doll = &Spawn("doll");
    Animator& animator = *doll->Get<Animator>();
    Puppet& puppet = *doll->Get<Puppet>();
    Puppet& limb = *doll->Find("limb")->Get<Puppet>();
    Puppet& prop = *doll->Find("prop")->Get<Puppet>();
};

TEST(Animator, ShowsSpritesAndTracksAndHoldsTheLastPose) {
    Stage stage(R"(
  first:
    length: 1
    sprites: {self: [flame_0, flame_1], limb: {0: flame_2, 0.9: flame_3}}
    tracks:
      self: {Puppet.glow: {0: 0, 1: 8}, Puppet.partner: limb}
      limb:
        position: {0: [0, 0], 1: [4, 8], ease: in}
        rotation: {0: 10, 0.75: 90, ease: step}
        Puppet.enabled: {0: true, 1: false}
)");
    // Two sprites share the one second evenly, so the change falls at 0.5 s, on frame 30. There
    // glow is halfway to 8, the eased-in y is 8 * 0.5 * 0.5 = 2, and the stepped rotation still
    // has its first key.
    stage.RunFrames(29);
    EXPECT_EQ(stage.puppet.sprite->name, "flame_0");
    stage.RunFrames();
    EXPECT_EQ(stage.puppet.sprite->name, "flame_1");
    EXPECT_EQ(stage.limb.sprite->name, "flame_2");
    EXPECT_NEAR(stage.puppet.glow, 4, 0.001);
    EXPECT_NEAR(stage.limb.Object().LocalPosition().y, 2, 0.001);
    EXPECT_EQ(stage.limb.Object().LocalRotation(), 10);
    EXPECT_EQ(stage.puppet.partner.Get(), &stage.limb);

    stage.RunSeconds(2);
    // Asking for the clip that has already run out must not start it again: the last pose stays.
    // Restart does start it, here one frame short of 0.25 s, so that the next frame shows a glow
    // of 8 * 0.25 = 2.
    stage.Play("first");
    stage.RunFrames();
    EXPECT_EQ(stage.limb.sprite->name, "flame_3");
    EXPECT_EQ(stage.puppet.glow, 8);
    EXPECT_FALSE(stage.limb.IsEnabled());

    stage.animator.Restart(stage.Find<Clip>("first"), 0.25f - frameSeconds);
    stage.RunFrames();
    EXPECT_NEAR(stage.puppet.glow, 2, 0.001);
}

TEST(Animator, FiresEachEventOncePerPassInItsOwnPose) {
    Stage stage(R"(
  first:
    length: 0.9
    loop: true
    tracks: {self: {Puppet.glow: {0: 0, 0.9: 9}}}
    events: {0.9: Jot(3), 0: Jot(1), 0.5: [Puppet.Jot(2), AimAt(limb), 'limb:Jot(7)']}
)");
    // At 60 frames a second the clip lasts 54 frames. Frame 54 reaches the end and the start of
    // the next pass together, so it fires 3 and then 1.
    stage.RunFrames(53);
    EXPECT_THAT(stage.puppet.notes, ElementsAre(1, 2));
    EXPECT_THAT(stage.limb.notes, ElementsAre(7));
    EXPECT_EQ(stage.puppet.aim.Get(), &stage.limb.Object());
    stage.RunFrames();
    EXPECT_THAT(stage.puppet.notes, ElementsAre(1, 2, 3, 1));

    // From the start of a pass, 1.5 s crosses 0.5, 0.9, the wrap to 0, and 0.5 again, which adds
    // 2, 3, 1, 2. The glow noted is that of the event's own time, 5 and 9, not that of the frame's
    // end.
    stage.RunLongFrame(1.5f);
    EXPECT_THAT(stage.puppet.notes, ElementsAre(1, 2, 3, 1, 2, 3, 1, 2));
    EXPECT_NEAR(stage.puppet.glowAtNotes[4], 5, 0.001);
    EXPECT_EQ(stage.puppet.glowAtNotes[5], 9);
}

TEST(Animator, AnEventThatTakesOverEndsThePass) {
    // The call stands between Jot(1) and Jot(2) at one key. After Play or SetEnabled the rest of
    // that key's list still runs, but Jot(3) at the later key does not. Deactivating the object
    // drops the rest of the list as well.
    const struct {
        std::string_view call;
        std::vector<int> notes;
    } cases[] = {
        {"Animator.Play(second)", {1, 2, 9}},
        {"Animator.SetEnabled(false)", {1, 2}},
        {"SetActive(false)", {1}},
    };
    for (const auto& [call, notes] : cases) {
        Stage stage(fmt::format(R"(
  first: {{length: 1, loop: true, events: {{0.1: [Jot(1), {}, Jot(2)], 0.2: Jot(3)}}}}
  second: {{length: 1, events: {{0: Jot(9)}}}})",
                                call));
        stage.RunLongFrame(3);
        stage.RunFrames(2);
        EXPECT_EQ(stage.puppet.notes, notes) << call;
    }

    Stage stage(R"(  first: {length: 1, loop: true, events: {0.1: Perish, 0.2: 'limb:Jot(1)'}})");
    stage.RunFrames();
    // Detached, the limb outlives the doll, so its notes can still be read to show that the event
    // after Perish never reached it.
    stage.limb.Object().SetParent(nullptr);
    stage.RunLongFrame(3);
    EXPECT_FALSE(stage.doll);
    EXPECT_THAT(stage.limb.notes, IsEmpty());
}

TEST(Animator, EnablingReplaysFromTheStartAndDisablingKeepsThePose) {
    Stage stage(R"(
  first: {length: 0.5, tracks: {self: {Puppet.glow: {0: 1, 0.5: 2}}}, events: {0.5: [Jot(1), Replay]}}
  second: {length: 2, events: {0: Jot(9)}}
)");
    // The end is reached at 0.5 s and, after a replay, at 1 s, giving two notes. The third, at 1.5
    // s, leaves the animator disabled with glow held at its last key.
    stage.RunSeconds(1.4f);
    EXPECT_THAT(stage.puppet.notes, ElementsAre(1, 1));
    stage.RunSeconds(2);
    EXPECT_THAT(stage.puppet.notes, ElementsAre(1, 1, 1));
    EXPECT_EQ(stage.puppet.glow, 2);
    EXPECT_EQ(stage.animator.CurrentLength(), 0.5f);

    // A clip chosen while the animator is disabled waits, and starts from time 0 on enabling, so
    // its event at 0 fires.
    stage.Play("second");
    stage.animator.SetEnabled(true);
    stage.RunFrames();
    EXPECT_EQ(stage.puppet.notes.back(), 9);
}

TEST(Animator, AClipStartedLateInTheFrameIsShownInThatFrame) {
    Stage stage("  first: {length: 1, sprites: {limb: [flame_0, flame_1]}}");
    stage.animator.SetEnabled(false);
    stage.doll->Add<LateStarter>();
    stage.RunFrames();
    EXPECT_EQ(stage.limb.sprite->name, "flame_0");
}

TEST(Animator, KeyedValuesNeverStick) {
    Stage stage(R"(
  first: {length: 0.1, next: second, tracks: {limb: {scale: [2, 0.5]}, prop: {active: true}}}
  second: {length: 1, tracks: {prop: {active: true}, self: {Puppet.glow: 5}}}
  third: {length: 1}
)");
    // Set by code rather than authored, so that the later check shows the scale returning to what
    // it was before the clip keyed it.
    stage.limb.Object().SetLocalScale({3, 3});
    stage.RunFrames();
    EXPECT_EQ(stage.limb.Object().LocalScale(), (Vec2{2, 0.5f}));
    stage.RunSeconds(0.2f);
    EXPECT_EQ(stage.animator.CurrentClip()->name, "second");
    EXPECT_EQ(stage.limb.Object().LocalScale(), (Vec2{3, 3}));
    // Both clips keep the prop active, so the change between them must not switch it off and on
    // again; that would count a second enable.
    EXPECT_EQ(stage.prop.enables, 1);

    stage.Play("third");
    stage.RunFrames();
    EXPECT_FALSE(stage.prop.Object().IsActiveSelf());

    stage.Play("second");
    stage.RunFrames();
    stage.doll->SetActive(false);
    EXPECT_EQ(stage.puppet.glow, 0);
    // Reactivating the object goes back to the default clip, even though another was asked for
    // while it was inactive. Enabling just the animator keeps the clip asked for.
    stage.Play("third");
    stage.doll->SetActive(true);
    EXPECT_EQ(stage.animator.CurrentClip()->name, "first");
}

TEST(Animator, OnlyUnscaledAnimatorsRunWhileTheGameIsPaused) {
    Stage stage("  first: {length: 1, tracks: {self: {Puppet.glow: {0: 0, 1: 1}}}}");
    Time::SetScale(0);
    stage.RunSeconds(0.5f);
    EXPECT_EQ(stage.puppet.glow, 0);
    stage.animator.unscaledTime = true;
    stage.RunSeconds(0.5f);
    EXPECT_NEAR(stage.puppet.glow, 0.5, 0.001);
}

TEST(Animator, SwitchingAndReuseAllocateNothingOnceWarm) {
    Stage stage(R"(
  first: {length: 0.1, next: second, sprites: {limb: [flame_0, flame_1]}, events: {0: AimAt(limb)}}
  second: {length: 0.1, loop: true, tracks: {limb: {scale: {0: [1, 1], 0.1: [2, 2]}}}}
)");
    const auto live = [&] {
        stage.RunSeconds(0.5f);
        stage.doll->SetActive(false);
        stage.doll->RestoreAuthored();
        stage.doll->SetActive(true);
    };
    // The first round may allocate while things are being set up. The second repeats the same
    // clips, deactivation and restoring, and must find everything it needs already there.
    live();
    const auto before = AllocationCount();
    live();
    EXPECT_EQ(AllocationCount(), before);
}

TEST(Animator, LoadingFindsWhatAClipGetsWrong) {
    // Each text continues the line of the clip `first`. The last adds a second clip and makes the
    // two follow each other, so the check must go through `next` to find the missing object, and
    // must also stop going round.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{loop: true}", "needs a 'length'"},
        {"{length: 1, events: {1.5: Perish}}", "outside the clip"},
        {"{length: 1, events: {1: Perrish}}", "Perish"},
        {"{length: 1, events: {1: Jot}}", "takes an argument"},
        {"{length: 1, events: {1: Jot(many)}}", "many"},
        {"{length: 1, events: {1: AimAt(tail)}}", "no object 'tail'"},
        {"{length: 1, events: {1: 'limb:Animator.Play(first)'}}", "no component of 'limb'"},
        {"{length: 1, sprites: {limb: []}}", "no keys"},
        {"{length: 1, tracks: {limb: {scael: [1, 1]}}}", "scale"},
        {"{length: 1, tracks: {limb: {Animator.speed: 2}}}", "'limb' has no Animator"},
        {"{length: 1, tracks: {limb: {active: {0: true, ease: smooth}}}}", "can only step"},
        {"{length: 1, next: second}\n  second: {length: 1, next: first, sprites: {tail: [flame_0]}}",
         "'tail'"},
    };
    for (const auto& [clip, message] : cases) {
        EXPECT_THAT(ContentErrors(DollWith(fmt::format("  first: {}", clip))), Contains(HasSubstr(message)))
            << clip;
    }

    // No animator names this clip, so the one error can come only through the check that Puppet
    // declares for its trick.
    EXPECT_THAT(ContentErrors(R"(
templates: {doll: {Animator: {}, Puppet: {trick: wag}}}
clips: {wag: {length: 1, sprites: {tail: [flame_0]}}})"),
                ElementsAre(HasSubstr("no object 'tail'")));
}

TEST(Animator, ACulledAnimatorStandsStillOutOfView) {
    TestWorld world(R"(
clips:
  turn: {length: 1, tracks: {self: {rotation: {0: 0, 1: 60}}}}
templates:
  eye: {Camera: {}}
  wheel: {Animator: {clip: turn, cullOutOfView: true}, SpriteRenderer: {sprite: particle_ring}}
)");
    world.Spawn("eye");
    SceneObject& wheel = world.Spawn("wheel", {100, 0});
    world.RunFrames(10);
    EXPECT_EQ(wheel.Rotation(), 0);
    // The clip turns 60 degrees a second, so ten frames in view give 10. Had time passed while it
    // was out of view, the wheel would stand at 20.
    wheel.SetPosition({3, 0});
    world.RunFrames(10);
    EXPECT_NEAR(wheel.Rotation(), 10, 0.01);
}

}  // namespace
