/*
 * Turns the actions wanted in a frame into touches on the on-screen controls. `Send` looks up the
 * button for each action and passes its place to `Hold`, gives left and right to `Steer` when the
 * stick shows, and leaves menu and dialogue taps to `Tap`. These three remember where their
 * fingers rest and push an event only when something changes. `Send` has to run with nothing
 * wanted too, as that is what lifts the fingers.
 */
#include "playtest/bot/Fingers.h"

#include "engine/devices/Devices.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "input/touch/Buttons.h"
#include "input/touch/OnScreenJoystick.h"
#include "input/touch/UIButton.h"
#include "interface/hud/Combo.h"

namespace {

constexpr int64_t tapFinger = 1;
constexpr int64_t stickFinger = 2;
// The action's index is added to this, so action 3 has finger 13, clear of the tap and stick
// fingers.
constexpr int64_t firstButtonFinger = 10;
constexpr int framesHeldByTap = 4;
constexpr float stickPullInReaches = 1.5f;
constexpr Vec2 quietSpot{0, 400};  // canvas units: above the middle, where no button stands

const SceneObject* Shown(const SceneObject* object) {
    return object && object->IsActive() ? object : nullptr;
}

const SceneObject* ButtonOfType(UIButton::ButtonType type) {
    for (const UIButton& button : FindAll<UIButton>()) {
        if (button.buttonType == type && button.IsEnabled()) return &button.Object();
    }
    return nullptr;
}

/// Where a gun lies in reach the pick-up button shows, and otherwise where someone would talk the talk
/// button.
const SceneObject* InteractButton(const Buttons& controls) {
    const Combo* prompts = Combo::instance.Get();
    if (const SceneObject* pickUp = prompts ? Shown(prompts->popupPickupMobile.Get()) : nullptr)
        return pickUp;
    return Shown(controls.speakButton.Get());
}

const SceneObject* ButtonFor(GameAction action) {
    const Buttons* controls = Buttons::instance.Get();
    // With the controls hidden no action has a button, so fingers resting on buttons lift.
    if (!controls || !controls->buttons || !controls->buttons->IsActive()) return nullptr;
    using enum GameAction;
    using Type = UIButton::ButtonType;
    switch (action) {
        case MoveLeft: return ButtonOfType(Type::Left);
        case MoveRight: return ButtonOfType(Type::Right);
        case Jump: return ButtonOfType(Type::Jump);
        case Ability: return ButtonOfType(Type::Ability);
        case WeaponAbility: return Shown(controls->Object().Find("gun_ability"));
        case ViralShot: return Shown(controls->Object().Find("touch_charged_shot"));
        case Interact: return InteractButton(*controls);
        default: return nullptr;
    }
}

const OnScreenJoystick* ShownStick() {
    const OnScreenJoystick* stick = OnScreenJoystick::instance.Get();
    return stick && stick->Object().IsActive() ? stick : nullptr;
}

}  // namespace

Vec2 ScreenPlaceOf(const SceneObject& element) {
    const Box* box = element.Get<Box>();
    return Canvas::ToScreen(box ? BoundsOf(box->Area(), element.WorldPose()).Centre() : element.Position());
}

void Fingers::Send(const Actions& wanted, const SceneObject* tapped, bool confirms) {
    const OnScreenJoystick* stick = ShownStick();
    for (size_t i = 0; i < wanted.size(); ++i) {
        const auto action = static_cast<GameAction>(i);
        // While the stick shows, left and right get no button, so a finger still on one of those
        // lifts before the stick takes over.
        const bool isSteering = stick && (action == GameAction::MoveLeft || action == GameAction::MoveRight);
        const SceneObject* button = wanted[i] && !isSteering ? ButtonFor(action) : nullptr;
        Hold(i, button ? std::optional(ScreenPlaceOf(*button)) : std::nullopt);
    }
    const auto pull = [&](GameAction action) { return wanted[static_cast<size_t>(action)] ? 1.0f : 0.0f; };
    // Left and right together cancel out to 0, which lifts the stick's finger.
    Steer(stick ? pull(GameAction::MoveRight) - pull(GameAction::MoveLeft) : 0);
    if (tapped) {
        Tap(ScreenPlaceOf(*tapped));
    } else {
        Tap(confirms ? std::optional(Canvas::ToScreen(quietSpot)) : std::nullopt);
    }
}

/// A finger that would have to slide to another place lifts instead, as sliding onto a button does not press
/// it.
void Fingers::Hold(size_t action, std::optional<Vec2> place) {
    const int64_t finger = firstButtonFinger + static_cast<int64_t>(action);
    std::optional<Vec2>& at = held[action];
    // An empty place differs from a held one too, so this branch also handles letting go. A finger
    // that has to move lifts in this call and lands in the next.
    if (at && place != at) {
        Devices::Push(FingerChanged{finger, *at, false});
        at.reset();
    } else if (!at && place) {
        Devices::Push(FingerChanged{finger, *place, true});
        at = place;
    }
}

/// Lands in the middle of the stick's area, and then pulls past the stick's reach, so that it leans all the
/// way.
void Fingers::Steer(float direction) {
    const OnScreenJoystick* stick = ShownStick();
    // Needs both `stick` and `stickHome`, so it is called only after the checks below. With a
    // reach of 100, a pull of -1 ends 150 units left of home.
    const auto pulledTo = [&](float pull) {
        return Canvas::ToScreen(*stickHome + Vec2{pull * stickPullInReaches * stick->reach, 0});
    };
    if (direction == 0 || !stick) {
        // The stick may be gone by now, so the finger lifts at the remembered landing place.
        if (stickHome) Devices::Push(FingerChanged{stickFinger, Canvas::ToScreen(*stickHome), false});
        stickHome.reset();
        return;
    }
    if (!stickHome) {
        const Box& area = *stick->Object().Get<Box>();
        stickHome = BoundsOf(area.Area(), stick->Object().WorldPose()).Centre();
        // The pull waits for the next call: 0 differs from either direction, so the check below
        // lets it through.
        stickPull = 0;
        Devices::Push(FingerChanged{stickFinger, Canvas::ToScreen(*stickHome), true});
        return;
    }
    if (direction == stickPull) return;
    stickPull = direction;
    Devices::Push(FingerChanged{stickFinger, pulledTo(direction), true});
}

/// A tap rests for a few frames, as a thumb does, and takes no other meanwhile.
void Fingers::Tap(std::optional<Vec2> place) {
    if (tapAt) {
        // The landing call sets 0, so the finger rests through three more calls and lifts in the
        // fourth. A place asked for meanwhile, or in the lifting call, is dropped and not queued.
        if (++framesTapped < framesHeldByTap) return;
        Devices::Push(FingerChanged{tapFinger, *tapAt, false});
        tapAt.reset();
        return;
    }
    if (!place) return;
    tapAt = place;
    framesTapped = 0;
    Devices::Push(FingerChanged{tapFinger, *place, true});
}
