/*
 * Pushes made-up device events, runs frames of a TestWorld and checks what buttons, axes, touches
 * and the mouse report after them. Events wait in Devices until a frame takes them in, so a test
 * pushes, runs a frame and only then reads. Changes that would hide one another within a frame are
 * spread over the following frames, which is why several tests run an empty frame and look again.
 */
#include "engine/base/Names.h"
#include "engine/devices/Devices.h"
#include "support/TestWorld.h"

namespace {

using testing::ElementsAre;
using Phase = TouchPoint::Phase;

class DevicesTest : public testing::Test {
protected:
    void Frame(std::initializer_list<DeviceEvent> events = {}) {
        for (const DeviceEvent& event : events) Devices::Push(event);
        world.RunFrames();
    }

    /// A letter a frame: pressed, held, released or at rest.
    std::string Watch(const std::function<ButtonState()>& read, int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            Frame();
            // The order decides mixed states: a press counts only while the button is also held,
            // and a release shows only once nothing holds it.
            seen += read().pressed && read().held ? 'P' : read().held ? 'h' : read().released ? 'R' : '.';
        }
        return seen;
    }

    static std::vector<Phase> Phases() {
        std::vector<Phase> phases;
        for (const TouchPoint& touch : Devices::Touches()) phases.push_back(touch.phase);
        return phases;
    }

    // A tie goes to the gamepad.
    static bool GamepadInUse() { return Devices::GamepadLastUsed() >= Devices::KeyboardLastUsed(); }

    TestWorld world;
};

TEST_F(DevicesTest, TapsInsideOneFrameAreAllSeen) {
    // Four changes reach one frame, yet they are handed out one a frame: down, up, down, up, then
    // rest.
    for (const bool down : {true, false, true, false}) Devices::Push(KeyChanged{Key::E, down});
    EXPECT_EQ(Watch([] { return Devices::Button(Key::E); }, 5), "PRPR.");
}

TEST_F(DevicesTest, AClickIsSeenWhereItWasMade) {
    // The second move has to wait a frame, or the click would be read at 500 instead of 10.
    Frame({MouseMoved{{10, 20}}, MouseButtonChanged{MouseButton::Left, true}, MouseMoved{{500, 20}}});
    EXPECT_TRUE(Devices::Button(MouseButton::Left).pressed);
    EXPECT_EQ(Devices::MousePosition().x, 10);
    Frame();
    EXPECT_EQ(Devices::MousePosition().x, 500);
}

TEST_F(DevicesTest, EachFingerGoesThroughItsOwnPhases) {
    Frame({FingerChanged{7, {1, 1}, true}});
    EXPECT_THAT(Phases(), ElementsAre(Phase::Began));
    // Finger 3 lands and lifts within this frame. It shows as Began now, as Ended in the next
    // frame, and is gone after that, while finger 7 keeps its place at the front.
    Frame({FingerChanged{7, {5, 1}, true}, FingerChanged{3, {9, 9}, true}, FingerChanged{3, {9, 9}, false}});
    EXPECT_THAT(Phases(), ElementsAre(Phase::Moved, Phase::Began));
    Frame();
    EXPECT_THAT(Phases(), ElementsAre(Phase::Stationary, Phase::Ended));
    Frame();
    ASSERT_THAT(Phases(), ElementsAre(Phase::Stationary));
    EXPECT_EQ(Devices::Touches()[0].position.x, 5);
}

TEST_F(DevicesTest, LosingFocusReleasesEverything) {
    // FocusLost arrives with the presses, so they are still seen for one frame and let go in the
    // next. No event centres the stick or lifts the finger; the loss of focus alone does both, and
    // the touch ends as Cancelled, not Ended.
    Frame({GamepadConnected{"pad"}, GamepadButtonChanged{GamepadButton::South, true},
           KeyChanged{Key::D, true}, MouseButtonChanged{MouseButton::Right, true},
           StickMoved{Stick::Left, {1, 0}}, FingerChanged{1, {4, 4}, true}, FocusLost{}});
    EXPECT_TRUE(Devices::Button(Key::D).pressed);
    Frame();
    for (const ButtonState button : {Devices::Button(Key::D), Devices::Button(MouseButton::Right),
                                     Devices::Button(GamepadButton::South)}) {
        EXPECT_TRUE(button.released && !button.held);
    }
    EXPECT_EQ(Devices::Axis(RawAxis::Horizontal), 0);
    EXPECT_THAT(Phases(), ElementsAre(Phase::Cancelled));
}

TEST_F(DevicesTest, OnlyDeliberateInputCountsAsUse) {
    // The flag tells whether the gamepad is in use after the step, and state carries over. A
    // slight tilt, a drift from 0.9 to 0.89, a mouse move and the release of a mouse button change
    // nothing.
    const std::pair<DeviceEvent, bool> steps[] = {
        {GamepadConnected{"pad"}, false},
        {StickMoved{Stick::Left, {0.2f, -0.3f}}, false},
        {StickMoved{Stick::Left, {0.9f, 0}}, true},
        {MouseMoved{{3, 3}}, true},
        {MouseButtonChanged{MouseButton::Left, true}, false},
        {StickMoved{Stick::Left, {0.89f, 0}}, false},
        {GamepadButtonChanged{GamepadButton::LeftTrigger, true}, true},
        {MouseButtonChanged{MouseButton::Left, false}, true},
        {KeyChanged{Key::A, true}, false},
        {GamepadButtonChanged{GamepadButton::Start, true}, true},
        {GamepadRemoved{}, false},
    };
    for (const auto& step : steps) {
        Frame({step.first});
        // The subtraction gives the index only because step is a reference into the array.
        EXPECT_EQ(GamepadInUse(), step.second) << "step " << &step - steps;
    }
    // Start was still held when the pad was removed, so removal has to release it.
    EXPECT_TRUE(Devices::Button(GamepadButton::Start).released);
}

TEST_F(DevicesTest, TheAxesAreTheArrowsAndTheLeftStick) {
    // The right stick, D and the d-pad all push right and must not count. Of the left stick, 0.2
    // reads as 0 and -0.9 as a full -1.
    Frame({GamepadConnected{"pad"}, StickMoved{Stick::Left, {0.2f, -0.9f}}, StickMoved{Stick::Right, {1, 1}},
           KeyChanged{Key::D, true}, GamepadButtonChanged{GamepadButton::DpadRight, true}});
    EXPECT_EQ(Devices::NamedAxis("Horizontal"), 0);
    EXPECT_EQ(Devices::NamedAxis("Vertical"), -1);
    Frame({KeyChanged{Key::LeftArrow, true}});
    EXPECT_EQ(Devices::NamedAxis("Horizontal"), -1);
    Frame({KeyChanged{Key::RightArrow, true}});
    EXPECT_EQ(Devices::NamedAxis("Horizontal"), 0);
}

TEST_F(DevicesTest, SubmitIsOneButtonHoweverManyHoldIt) {
    const auto submit = [] { return Devices::NamedButton("Submit"); };
    Frame({GamepadConnected{"pad"}, KeyChanged{Key::Enter, true}});
    EXPECT_TRUE(submit().pressed);
    // South takes over in the same frame in which Enter lets go, so Submit stays held, with
    // neither a release nor a second press.
    Devices::Push(GamepadButtonChanged{GamepadButton::South, true});
    Devices::Push(KeyChanged{Key::Enter, false});
    EXPECT_EQ(Watch(submit, 2), "hh");
    EXPECT_TRUE(Devices::NamedButton("South").held && Devices::JoystickButton(0).held);
    EXPECT_FALSE(Devices::NamedButton("Nonsense").held || Devices::JoystickButton(19).held);
    Devices::Push(GamepadButtonChanged{GamepadButton::South, false});
    EXPECT_EQ(Watch(submit, 2), "R.");
}

TEST_F(DevicesTest, CodesFromASaveAreStableAndHarmless) {
    // A name's index is its key's code. A key inserted ahead of NumPoint would move it off 97 and
    // fail here.
    EXPECT_EQ(enumNames<Key>[1], "Space");
    EXPECT_EQ(enumNames<Key>[10], "E");
    EXPECT_EQ(enumNames<Key>[97], "NumPoint");
    for (const int code : {0, -1, 100000}) {
        Frame({KeyChanged{static_cast<Key>(code), true}});
        EXPECT_FALSE(Devices::Button(static_cast<Key>(code)).held || Devices::AnyButtonPressed());
    }
}

}  // namespace
