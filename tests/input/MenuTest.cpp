/*
 * Plays a small menu through keys, stick, mouse and touch, and reads back which button has the
 * focus and which callbacks ran. The menu is written as yaml, and its callbacks all go to one
 * diary on the root. A test acts, lets frames pass and takes the diary's entries, so each check
 * covers only what happened since the last one. Groups of listeners and of navigation nodes lie
 * inactive beside the menu until a test switches to them. Menus ignore input that comes too early,
 * which is why so many steps are followed by a wait.
 */
#include "engine/scene/Register.h"
#include "engine/ui/Canvas.h"
#include "input/BindingKeys.h"
#include "input/GamepadListSelector.h"
#include "input/InputManager.h"
#include "input/NavigationNode.h"
#include "input/TouchDetector.h"
#include "support/TestGame.h"

namespace {

/// Writes down the calls that content makes to it.
class CallDiary final : public Component {
public:
    std::string entries;

    // Makes Note callable by name, which callbacks such as "menus:Note(a_up)" depend on.
    static void Describe(Schema<CallDiary>& schema) { schema.Method("Note", &CallDiary::Note); }
    // The space after each entry keeps calls apart, so expected texts end in one too.
    void Note(const std::string& entry) { entries += entry + " "; }
};

// Button a is at the upper left, b at the upper right and c at the lower left, with skipped
// between a and c. The question lies inside the menu but brings a selector of its own, so
// activating it puts a second list on top of the first.
constexpr std::string_view menus = R"yaml(
templates:
  menus:
    Canvas: {sortingOrder: 900}
    CallDiary: {}
    children:
      menu:
        GamepadListSelector: {addMeOnListOnEnable: true}
        children:
          a:
            extends: button
            Box: {offset: [-250, 200]}
            TouchDetector: {thisCallBack: "menus:Note(a_down)", endCallback: "menus:Note(a_up)"}
          b: {extends: button, Box: {offset: [250, 200]}, TouchDetector: {endCallback: "menus:Note(b_up)"}}
          skipped: {extends: button, Box: {offset: [-250, 50]}, TouchDetector: {skipFromGamepadList: true}}
          c: {extends: button, Box: {offset: [-250, -100]}}
          question:
            active: false
            GamepadListSelector: {addMeOnListOnEnable: true}
            children:
              yes: {extends: button, TouchDetector: {endCallback: "menus:Note(yes)"}}
      listeners:
        active: false
        SimpleInputAction: {keyboardKeys: [K], OnPressed: "menus:Note(pressed)", OnHeld: "menus:Note(held)", OnReleased: "menus:Note(released)"}
        ShowGamepadIcon: {button: Ability, onPressCustom: "menus:Note(pressed)", onPressContinueCustom: "menus:Note(held)", onUpCustom: "menus:Note(released)"}
        ONDpadMove: {OnMe: true, onTap: "menus:Note(tap)", onHold: "menus:Note(hold)", onJoystickButton0: "menus:Note(end)"}
        InputEventListener:
          inputs:
            - {inputType: Axis, inputName: Vertical, axisDirection: Negative, requireReleaseBeforeNext: true, onInput: "menus:Note(down)"}
      nodes:
        active: false
        children:
          first: {NavigationNode: {isStartNode: true, right: second}}
          second: {NavigationNode: {right: third, onSelect: "menus:Note(second)"}}
          third: {NavigationNode: {onSelect: "menus:Note(third)", onConfirm: "menus:Note(confirm)"}}
)yaml";

class Menu : public testing::Test {
protected:
    // The yaml names CallDiary, so the type has to be registered before a fixture builds its game;
    // this runs once, ahead of all of them.
    static void SetUpTestSuite() { RegisterComponents<CallDiary>(); }

    Menu() {
        game.Wake();
        root = &game.Spawn("menus");
        // Outlasts the moment in which a newly opened menu ignores a confirm, so the first key of
        // a test counts.
        game.RunSeconds(0.6f);
    }

    SceneObject& Part(std::string_view name) const { return *root->Find(name); }
    Vec2 PlaceOf(std::string_view name) const { return Canvas::ToScreen(Part(name).Position()); }
    // Empties the diary while returning its entries, so a later check does not see them again.
    std::string TakeCalls() const { return std::exchange(root->Get<CallDiary>()->entries, {}); }

    /// The names of the buttons whose frame shows.
    std::string Marked() const {
        std::string names;
        root->ForEachInChildren<TouchDetector>([&](const TouchDetector& button) {
            // Names are joined without a gap: if two frames showed, the result would be "ab",
            // which fails a check for either button.
            if (button.personalVisualizer->IsActive()) names += button.Object().name;
        });
        return names;
    }

    // The menu goes off before the other group comes on, so the two are never active together.
    void SwitchTo(std::string_view name) {
        Part("menu").SetActive(false);
        Part(name).SetActive(true);
    }

    // The templates are handed over at construction, so the fixture's body can already spawn
    // "menus" by name.
    TestGame game{{.yaml = menus}};
    SceneObject* root = nullptr;
};

// S goes from a to c, past the skipped button between them. With nothing below c, the next S
// follows the list and wraps to a; W from a has nothing above it and wraps back to c.
TEST_F(Menu, TheFocusMovesByDirectionAndThenThroughTheList) {
    EXPECT_EQ(Marked(), "a");
    const std::pair<Key, std::string_view> moves[] = {
        {Key::S, "c"}, {Key::S, "a"}, {Key::D, "b"}, {Key::A, "a"}, {Key::W, "c"}};
    for (const auto& [key, expected] : moves) {
        game.Tap(key);
        EXPECT_EQ(Marked(), expected);
        // Longer than the delay between two moves, so the next key is not swallowed.
        game.RunSeconds(0.25f);
    }
}

// A tilt of 0.4 is too weak. With 0.8 right and 0.7 down the stronger axis wins and b is marked;
// leaning over to 0.5 and 0.7, or on to a full right, is still the same push. Full left and then
// full down are new pushes, even without a stop at the centre. After the centre, down counts again
// and wraps from c to a.
TEST_F(Menu, EachPushOfTheStickMovesTheFocusOnce) {
    const std::pair<Vec2, std::string_view> pushes[] = {
        {{0.4f, 0}, "a"}, {{0.8f, -0.7f}, "b"}, {{0.5f, -0.7f}, "b"}, {{1, 0}, "b"},
        {{-1, 0}, "a"},   {{0, -1}, "c"},       {{0, 0}, "c"},        {{0, -1}, "a"}};
    for (const auto& [tilt, expected] : pushes) {
        game.Tilt(tilt);
        game.RunSeconds(0.3f);
        EXPECT_EQ(Marked(), expected) << tilt.x << " " << tilt.y;
    }
}

TEST_F(Menu, AnArrowKeyMovesTheFocusUnlessItIsBoundToSomethingElse) {
    Preferences::SetInt(BindingKeys(GameAction::Jump).keyboard, static_cast<int>(Key::UpArrow));
    InputManager::Instance->InitializeBindings();
    game.Tap(Key::RightArrow);
    game.RunSeconds(0.25f);
    // UpArrow now belongs to Jump, which confirms, so it clicks b instead of moving the focus
    // away.
    game.Tap(Key::UpArrow);
    EXPECT_EQ(Marked(), "b");
    EXPECT_EQ(TakeCalls(), "b_up ");
}

// DpadRight reaches b, DpadLeft comes too soon to lead back, and South is accepted at once. Had
// the second move counted, the diary would hold "a_down a_up ".
TEST_F(Menu, AMoveDelaysTheNextMoveButNotTheConfirm) {
    game.Tap(GamepadButton::DpadRight);
    game.Tap(GamepadButton::DpadLeft);
    game.Tap(GamepadButton::South);
    EXPECT_EQ(TakeCalls(), "b_up ");
}

TEST_F(Menu, OnlyTheTopMenuAnswersAndOnlyAfterAQuietMoment) {
    for (const bool asking : {true, false}) {
        // Opening the question puts its list on top, and closing it gives the menu back. Either
        // change starts the quiet time anew, so the first Space is lost and the one after 0.5
        // seconds reaches the list that is now on top.
        Part("question").SetActive(asking);
        game.Tap(Key::Space);
        EXPECT_EQ(TakeCalls(), "");
        game.RunSeconds(0.5f);
        game.Tap(Key::Space);
        EXPECT_EQ(TakeCalls(), asking ? "yes " : "a_down a_up ");
    }
    // While a new control is awaited for a binding, Space must not click a button as well.
    InputManager::Instance->remapping = true;
    game.Tap(Key::Space);
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(Menu, ThePointerTakesTheFocusAndLeavesItMarked) {
    // The second place has no button under it: the mouse leaves b, but b stays marked and is what
    // Space then confirms.
    for (const Vec2 place : {PlaceOf("b"), offScreen}) {
        Devices::Push(MouseMoved{place});
        game.RunFrames();
        EXPECT_EQ(Marked(), "b");
    }
    game.Tap(Key::Space);
    EXPECT_EQ(TakeCalls(), "b_up ");
}

TEST_F(Menu, AButtonCanRefuseAClick) {
    TouchDetector& button = *Part("a").Get<TouchDetector>();
    button.disabled = true;
    game.Click(PlaceOf("a"));
    button.disabled = false;
    // The button is enabled again but still refuses. The menu has been up for longer than 0.3
    // seconds, so this delay is not counted from its opening.
    button.delayBeforeTouch = 0.3f;
    game.Click(PlaceOf("a"));
    EXPECT_EQ(TakeCalls(), "");

    game.RunSeconds(0.3f);
    button.mustStayStillToClick = true;
    // The limit lies between the two drags: lifting 9 away still clicks, while 11 away leaves only
    // the touch down. In both cases the button must end up no longer held.
    for (const float drag : {9.0f, 11.0f}) {
        Devices::Push(FingerChanged{1, PlaceOf("a"), true});
        // Press and lift are queued before a frame runs, so the button has to notice a touch that
        // begins and ends between two frames.
        Devices::Push(FingerChanged{1, PlaceOf("a") + Vec2{drag, 0}, false});
        game.RunFrames(3);
        EXPECT_EQ(TakeCalls(), drag < 10 ? "a_down a_up " : "a_down ");
        EXPECT_FALSE(button.pointedDown);
    }
}

TEST_F(Menu, ListenersTellPressesHoldsAndReleasesApart) {
    SwitchTo("listeners");
    // K reaches SimpleInputAction as a plain key, Q reaches ShowGamepadIcon as the key of Ability;
    // both must report one press, an entry for each held frame and one release.
    for (const Key key : {Key::K, Key::Q}) {
        game.Hold(key);
        game.RunFrames(2);
        game.Release(key);
        game.RunFrames(2);
        EXPECT_EQ(TakeCalls(), "pressed held held released ");
    }

    // A short press gives tap and a long one gives hold without a tap, so the two can only be told
    // apart once the key is released or has been down long enough.
    game.Tap(Key::Enter);
    game.Hold(Key::Enter);
    game.RunSeconds(0.6f);
    game.Release(Key::Enter);
    game.RunFrames();
    EXPECT_EQ(TakeCalls(), "tap end hold end ");

    // Up is the wrong direction and the first -1 counts. Easing to -0.5 is no release, so the next
    // -1 is ignored; after 0 it counts again, which makes two entries.
    for (const float tilt : {1.0f, -1.0f, -0.5f, -1.0f, 0.0f, -1.0f}) {
        game.Tilt({0, tilt});
        game.RunFrames(2);
    }
    EXPECT_EQ(TakeCalls(), "down down ");
}

TEST_F(Menu, AHeldStickPassesOneNodeAtATime) {
    SwitchTo("nodes");
    game.Tilt({1, 0});
    // Long enough for one step only, although the stick stays tilted. The first node has no
    // onSelect, so the diary begins with the second.
    game.RunSeconds(0.15f);
    EXPECT_EQ(TakeCalls(), "second ");
    // The tilt is still held and leads on to the third node, which has no right neighbour, so the
    // focus rests there for the confirm.
    game.RunSeconds(0.4f);
    game.Tap(GamepadButton::South);
    EXPECT_EQ(TakeCalls(), "third confirm ");
}

}  // namespace
