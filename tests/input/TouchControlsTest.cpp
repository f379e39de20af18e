/*
 * Presses, slides and lifts fingers on the phone's controls and checks how the player, the
 * buttons, the stick and the options respond. The game starts as a mobile machine; a control is
 * found by its path, turned into a screen position and touched through a queued finger event,
 * followed by a frame. The layout decides which groups show, so tests that depend on it choose it
 * first. A second fixture puts a chest with a gun in reach to bring up the pick-up button. A
 * desktop game at the end shows that the controls stay hidden there.
 */
#include <ranges>

#include "core/Spawn.h"
#include "engine/devices/Devices.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "input/TouchDetector.h"
#include "input/touch/Buttons.h"
#include "input/touch/OnScreenJoystick.h"
#include "input/touch/UIButton.h"
#include "interface/SaveKeys.h"
#include "interface/settings/OptionsHandler.h"
#include "items/drops/DropChestBehaviour.h"
#include "support/TestGame.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

namespace {

using Layout = OptionsHandler::TouchLayouts;

/// The real game on a phone, with the player free in the hub.
class TouchControls : public testing::Test {
protected:
    TouchControls() { game.Wake(); }

    /// By a path such as "moves_left/move_right", each name found below the one before.
    SceneObject& Part(std::string_view path) const {
        // The search narrows from group to button because names repeat: "moves_left/move_right"
        // and "moves_right/move_right" are two buttons. A missing name throws with the whole path,
        // so no null is ever followed.
        SceneObject* found = &game.Object("touch_controls");
        for (const auto name : std::views::split(path, '/')) {
            found = found->Find(std::string_view(name.begin(), name.end()));
            if (!found) throw std::runtime_error(fmt::format("nothing at '{}'", path));
        }
        return *found;
    }
    // Works out the place anew at each call, since offsets can move a group between two touches.
    Vec2 PlaceOf(std::string_view path) const { return Canvas::ToScreen(Part(path).Position()); }

    // The number ties a press, its slides and its lift together: a repeated event with down still
    // true is a slide, and false lifts the finger.
    void Finger(int64_t finger, Vec2 position, bool down) {
        Devices::Push(FingerChanged{finger, position, down});
        game.RunFrames();
    }

    void ChooseLayout(Layout layout) {
        OptionsHandler& options = *OptionsHandler::instance;
        // SwapLayout takes a step, not a target, so the difference is passed: from layout 0 to 2
        // the step is 2, and from 2 back to 0 it is -2.
        options.SwapLayout(static_cast<int>(layout) - options.currentLayout);
        game.RunFrames();
    }

    // The platform is given at construction, so the game is already mobile when the fixture wakes
    // it.
    TestGame game{{.options = {.machine = {.platform = PlatformKind::Mobile}}}};
};

TEST_F(TouchControls, TwoFingersMoveAndJumpAtOnceAndSlidingOffLetsGo) {
    ChooseLayout(Layout::Standard);
    Player& player = *Player::instance;
    const float startX = player.Position().x;
    Finger(1, PlaceOf("moves_left/move_right"), true);
    Finger(2, PlaceOf("standard_right/jump"), true);
    EXPECT_EQ(player.buttonDirection, 1);
    EXPECT_TRUE(player.jumpDown);
    // Long enough to cover some ground, yet short enough that the player is still in the air from
    // the jump.
    game.RunSeconds(0.3f);
    EXPECT_GT(player.Position().x, startX);
    EXPECT_FALSE(player.isGrounded);

    Finger(2, PlaceOf("standard_right/jump"), false);
    EXPECT_FALSE(player.jumpDown);
    const UIButton& right = *Part("moves_left/move_right").Get<UIButton>();
    // Finger 1 slides away without lifting. That alone has to release move_right, and the lift
    // afterwards must change nothing.
    Finger(1, PlaceOf("move_left") + Vec2{0, 400}, true);  // off both buttons
    EXPECT_EQ(player.buttonDirection, 0);
    EXPECT_FALSE(right.isPointerDown);
    Finger(1, PlaceOf("move_left") + Vec2{0, 400}, false);
    EXPECT_EQ(player.buttonDirection, 0);
}

TEST_F(TouchControls, HidingTheControlsLetsGoOfAHeldButton) {
    Finger(1, PlaceOf("standard_right/jump"), true);
    ASSERT_TRUE(Player::instance->jumpDown);
    // The finger is still down when the controls vanish, so no lift has reached the button. Hiding
    // has to release it, or the player would go on holding jump.
    Buttons::instance->EnableButtons(false);
    game.RunFrames();
    EXPECT_FALSE(Player::instance->jumpDown);
    EXPECT_TRUE(Buttons::instance->hidingButtons);
    // The lift comes after the checks, so it cannot be what released the jump.
    Finger(1, {}, false);
}

TEST_F(TouchControls, EachLayoutShowsItsOwnButtonsAndTalkButton) {
    struct Case {
        Layout layout;
        bool joystick;
        std::string_view talk;
        std::string_view shown;
        std::string_view hidden;
    };
    const Case cases[] = {
        {Layout::Standard, false, "standard_left/talk_slot/talk", "moves_left/move_right", "split_right"},
        {Layout::Split, false, "split_left/talk_slot/talk", "moves_right/move_right", "standard_right"},
        {Layout::FloatingStick, true, "stick_left/talk_slot/talk", "standard_right/jump", "moves_left"},
    };
    for (const Case& row : cases) {
        ChooseLayout(row.layout);
        game.RunFrames();
        EXPECT_EQ(Part("stick_area").IsActive(), row.joystick);
        // Standard and Split both keep this group visible; only the floating stick replaces it.
        EXPECT_EQ(Part("moves_left").IsActive(), !row.joystick);
        // Each layout has a talk button of its own, and speakButton has to be pointed at the one
        // that now shows.
        EXPECT_EQ(Buttons::instance->speakButton.Get(), &Part(row.talk)) << row.talk;
        EXPECT_TRUE(Part(row.shown).IsActive()) << row.shown;
        EXPECT_FALSE(Part(row.hidden).IsActive()) << row.hidden;
    }
}

TEST_F(TouchControls, TheStickAppearsUnderTheFingerAndFollowsIt) {
    ChooseLayout(Layout::FloatingStick);
    const Vec2 landing = Canvas::ToScreen({-400, -100});
    Finger(1, landing, true);
    const OnScreenJoystick& stick = *OnScreenJoystick::instance;
    EXPECT_TRUE(stick.stick->IsActive());
    // The stick is centred where the finger lands, so a touch by itself gives no direction,
    // wherever it falls.
    EXPECT_EQ(stick.Horizontal(), 0);
    const Vec2 farLeft = Canvas::ToScreen({-700, -100});
    Finger(1, landing + Vec2{-10, 0}, true);
    Finger(1, farLeft, true);
    EXPECT_FLOAT_EQ(stick.Horizontal(), -1);
    // The finger is now 300 canvas units left of its landing, further than the stick reaches. The
    // tilt stops at -1 and the stick is drawn along until it trails the finger by exactly its
    // reach. The finger's place is converted back first, because the stick is measured in canvas
    // units.
    EXPECT_NEAR(Canvas::FromScreen(farLeft).x - stick.stick->Position().x, -stick.reach, 0.5f);

    const float startX = Player::instance->Position().x;
    game.RunSeconds(0.3f);
    EXPECT_LT(Player::instance->Position().x, startX);
    Finger(1, farLeft, false);
    // Both must happen on lifting: a stick that vanished but kept its tilt would leave the player
    // walking.
    EXPECT_EQ(stick.Horizontal(), 0);
    EXPECT_FALSE(stick.stick->IsActive());
}

/// A chest at the player's feet that offers a gun other than the one held.
class GunInReach : public TouchControls {
protected:
    // The base constructor has already woken the game, and the members below are set before this
    // body runs, so the player exists and the offered gun is known.
    GunInReach() {
        DropChestBehaviour& chest = *SpawnPooled(game.Find<Template>("chest"), Player::instance->Position())
                                         .Get<DropChestBehaviour>();
        chest.ForceWeapon();
        // Set after ForceWeapon, so the chest holds the known gun whatever that call put there.
        chest.myWeapon = &offered;
        // Much longer than the 4-second wait below, so the chest is still there for the second
        // swap.
        chest.despawnDelay = 60;
        game.RunFrames(2);
    }

    // The finger rests for the given frames on top of the one that Finger itself runs, so Tap(30)
    // is one long touch that must count once.
    void Tap(int frames = 1) {
        Finger(1, PlaceOf("touch_pick_up"), true);
        game.RunFrames(frames);
        Finger(1, PlaceOf("touch_pick_up"), false);
    }

    // Bound to the gun held at the start, so it still names that gun after a swap.
    const WeaponSO& held = *Weapon::instance->weapon;
    const WeaponSO& rifle = game.Find<WeaponSO>("spine_rifle");
    // If the player starts with the rifle, the revolver is offered instead; with the same gun on
    // both sides a swap could not be seen.
    const WeaponSO& offered = &held == &rifle ? game.Find<WeaponSO>("revolver") : rifle;
};

TEST_F(GunInReach, EachLayoutShowsThePickUpButtonClearOfTheOthers) {
    const SceneObject& controls = game.Object("touch_controls");
    const auto bounds = [](const SceneObject& button) {
        // Takes the box through its world pose, so the rectangles of controls in different groups
        // can be compared directly.
        return BoundsOf(button.Get<Box>()->Area(), button.WorldPose());
    };
    for (const Layout layout : {Layout::Standard, Layout::Split, Layout::FloatingStick}) {
        ChooseLayout(layout);
        const SceneObject& pickUp = Part("touch_pick_up");
        ASSERT_TRUE(pickUp.IsActive()) << static_cast<int>(layout);
        EXPECT_GE(bounds(pickUp).Size().x, 130);
        int others = 0;
        const auto expectClear = [&](const SceneObject& other) {
            // Leaves out the button itself, controls that the layout hides and buttons of other
            // menus.
            if (&other == &pickUp || !other.IsActive() || !other.IsWithin(controls)) return;
            ++others;
            EXPECT_FALSE(bounds(pickUp).Overlaps(bounds(other)))
                << other.name << " " << static_cast<int>(layout);
        };
        for (const TouchDetector& detector : FindAll<TouchDetector>()) expectClear(detector.Object());
        for (const UIButton& button : FindAll<UIButton>()) expectClear(button.Object());
        // Guards the test itself: if the search found no neighbours, the overlap checks would pass
        // without comparing anything.
        EXPECT_GE(others, 4);
    }
}

// The stick's area lies under the button, and must not take its finger.
TEST_F(GunInReach, ATapOnThePickUpButtonSwapsOnceAndAnotherSwapsBack) {
    ChooseLayout(Layout::FloatingStick);
    EXPECT_EQ(Weapon::instance->weapon, &held);
    Tap(30);  // a thumb that rests on it
    EXPECT_EQ(Weapon::instance->weapon, &offered);
    EXPECT_FALSE(OnScreenJoystick::instance->stick->IsActive());
    game.RunSeconds(4);  // the swap tosses the chest up, and it comes down again
    ASSERT_TRUE(Part("touch_pick_up").IsActive());
    // The chest now holds the gun that was put down, so this tap takes the first one back.
    Tap();
    EXPECT_EQ(Weapon::instance->weapon, &held);
}

TEST_F(TouchControls, TheGroupsSitAtTheirOffsets) {
    OptionsHandler& options = *OptionsHandler::instance;
    const Vec2 before = Part("left").Get<Box>()->Offset();
    // The offset adds to the place the group already had, 10 across and -5 up, and the group has
    // to pick up a changed field within two frames.
    options.movementKeyOffset = 10;
    options.movementKeyOffsetY = -5;
    game.RunFrames(2);
    const Vec2 moved = before + Vec2{10, -5};
    EXPECT_EQ(Part("left").Get<Box>()->Offset(), moved);
}

// A save from elsewhere may hold any offset, and the buttons must still be there to press.
TEST_F(TouchControls, NoOffsetTakesAGroupOffTheScreen) {
    // The first two values sit at the ends of int, where a further step of 20 would overflow; the
    // other two are merely far outside the screen.
    for (const int offset : {INT_MAX, INT_MIN, 5000, -5000}) {
        SCOPED_TRACE(offset);
        Preferences::SetInt(SaveKeys::movementKeyOffset, offset);
        Preferences::SetInt(SaveKeys::movementKeyOffsetY, offset);
        Preferences::SetInt(SaveKeys::actionKeyOffset, offset);
        Preferences::SetInt(SaveKeys::actionKeyOffsetY, offset);
        OptionsHandler& options = *OptionsHandler::instance;
        // Reads the stored values again, so the limits have to be applied on loading and not just
        // when the player presses a step.
        options.LoadOptions();
        options.IncreaseOffsetXMovement(offset > 0 ? 20 : -20);  // one step further does not wrap round
        game.RunFrames(2);
        const Rect screen = game.Object("touch_controls").Get<Canvas>()->Area();
        for (const char* group : {"left", "right"}) {
            const Rect area = BoundsOf(Part(group).Get<Box>()->Area(), Part(group).WorldPose());
            // With both opposite corners inside, the whole rectangle is inside.
            EXPECT_TRUE(screen.Contains(area.min) && screen.Contains(area.max)) << group;
        }
        // The side must survive as well: an offset that wrapped round or was reset to zero would
        // also keep the group on the screen.
        EXPECT_EQ(options.movementKeyOffset > 0, offset > 0);
    }
}

// Builds a plain game of its own, because the fixture would ask for a phone.
TEST(TouchControlsOnDesktop, StayHidden) {
    TestGame game;
    game.Wake();
    EXPECT_FALSE(game.Object("buttons").IsActive());
    EXPECT_FALSE(game.Object("touch_charged_shot").IsActive());
}

}  // namespace
